#include "shell/guithreadpainting.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ocu {
namespace {

// Qt shares a fill out from 96 rows.
constexpr int kBandRows = 95;
// Fewer for what is drawn into a picture: a scroll bar's outlines, drawn at
// a scale, are filled as shapes of two runs of pixels a row.
constexpr int kPictureBandRows = 32;

bool onScreen(QPainter* painter) { return painter->paintEngine()->type() == QPaintEngine::Raster; }

// The whole number of device pixels to a unit where the painter only moves
// by whole pixels and scales by that; 0 otherwise.
int wholeScale(const QTransform& toDevice) {
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22()) return 0;
    const int scale = qRound(toDevice.m11());
    const bool whole = scale >= 1 && scale == toDevice.m11() && toDevice.dx() == qRound(toDevice.dx()) &&
                       toDevice.dy() == qRound(toDevice.dy());
    return whole ? scale : 0;
}

void drawClipped(QPainter* painter, const QRect& clip, const std::function<void()>& draw) {
    painter->save();
    painter->setClipRect(clip, Qt::IntersectClip);
    draw();
    painter->restore();
}

// In bands of rows across `area`, the first band open upwards and the last
// downwards, so that together they cover all there is.
void drawInBands(QPainter* painter, const QRect& area, int bandRows, const std::function<void()>& draw) {
    constexpr int kFar = INT_MAX / 4;
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const int from = top == area.top() ? -kFar : top;
        const int to = top + bandRows > area.bottom() ? kFar : top + bandRows;
        drawClipped(painter, QRect(-kFar, from, 2 * kFar, to - from), draw);
    }
}

// A window repaints a control around the controls on it that paint
// themselves whole (those filled with a colour of their own): what it
// repaints is then many rectangles, and Qt counts each row of each. Drawn
// within a few of them at a time, fewer rows in all than a band (a taller
// one on its own, a band at a time).
void drawPieceByPiece(QPainter* painter, const QRect& area, const QRegion& repainted, QPoint toDevice,
                      const std::function<void()>& draw) {
    const QRect deviceArea = area.translated(toDevice);
    QRegion gathered;
    int gatheredRows = 0;
    const auto drawGathered = [&] {
        if (gathered.isEmpty()) return;
        painter->save();
        painter->setClipRegion(gathered.translated(-toDevice), Qt::IntersectClip);
        draw();
        painter->restore();
        gathered = QRegion();
        gatheredRows = 0;
    };
    for (const QRect& piece : repainted) {
        const QRect part = piece & deviceArea;
        for (int top = part.top(); top <= part.bottom(); top += kBandRows) {
            const QRect band(part.left(), top, part.width(), std::min(kBandRows, part.bottom() + 1 - top));
            if (gatheredRows + band.height() > kBandRows) drawGathered();
            gathered += band;
            gatheredRows += band.height();
        }
    }
    drawGathered();
}

}  // namespace

void drawOnThisThread(QPainter* painter, const QRect& area, const std::function<void()>& draw) {
    const QTransform toDevice = painter->deviceTransform();
    const qreal rowsPerUnit = std::abs(toDevice.m22());
    if (!onScreen(painter) || toDevice.type() > QTransform::TxScale || area.height() * rowsPerUnit <= kBandRows) {
        draw();
        return;
    }
    const QRegion repainted = painter->paintEngine()->systemClip();
    if (repainted.rectCount() <= 1) {
        drawInBands(painter, area, std::max(1, int(kBandRows / rowsPerUnit)), draw);
        return;
    }
    // Pieces in device pixels are rectangles in the painter's own only
    // where it merely moves by whole pixels.
    if (wholeScale(toDevice) != 1) {
        draw();
        return;
    }
    drawPieceByPiece(painter, area, repainted, toDevice.map(QPoint(0, 0)), draw);
}

void drawOpaqueOnThisThread(QPainter* painter, const QRect& area, const std::function<void(QPainter*)>& draw) {
    const int scale = wholeScale(painter->deviceTransform());
    const QRegion repainted = onScreen(painter) ? painter->paintEngine()->systemClip() : QRegion();
    // Put in place around other controls, the picture would be shared out
    // in turn; moved by other than whole pixels, or blended otherwise, it
    // would show other pixels.
    if (!onScreen(painter) || scale == 0 || area.height() * scale <= kPictureBandRows || repainted.rectCount() > 1 ||
        painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        draw(painter);
        return;
    }
    const int bandRows = std::max(1, kPictureBandRows / scale);
    const QRect shown = repainted.isEmpty() ? QRect() : repainted.boundingRect();
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band(area.left(), top, area.width(), std::min(bandRows, area.bottom() + 1 - top));
        if (shown.isValid() && !shown.intersects(painter->deviceTransform().mapRect(band))) continue;
        QImage picture(band.size() * scale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        {
            QPainter onto(&picture);
            onto.setRenderHints(painter->renderHints());
            onto.setFont(painter->font());
            onto.setPen(painter->pen());
            onto.setBrush(painter->brush());
            onto.translate(-band.left(), -band.top());
            draw(&onto);
        }
        painter->drawImage(band.topLeft(), picture);
    }
}

}  // namespace ocu
