#pragma once
// Painting that Qt does not share out among its drawing threads.
//
// Qt hands a fill of 96 rows of pixels or more to the threads of a drawing
// pool of its own and waits for them. Tall group-box frames and scroll bars
// are such fills: handing them out and waiting made a work-up screen open a
// third slower than drawing them here, and on a busy two-core laptop each
// waits for the pool's threads to be given a core. Drawn a few rows at a
// time, the pixels are the same and come from the GUI thread alone. On
// paper, and wherever drawing a few rows at a time could change a pixel,
// drawing goes as it would.

#include <QRect>
#include <functional>

class QPainter;

namespace ocu {

// `draw` paints onto `painter` within `area` and keeps to the clip it is
// given: it is clipped to a few rows at a time.
void drawOnThisThread(QPainter* painter, const QRect& area, const std::function<void()>& draw);

// `draw` paints the whole of `area` opaque, whatever its clip: it paints a
// few rows of it at a time into a picture, which is then put in place.
void drawOpaqueOnThisThread(QPainter* painter, const QRect& area, const std::function<void(QPainter*)>& draw);

}  // namespace ocu
