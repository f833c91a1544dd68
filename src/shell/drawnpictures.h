#pragma once
// The pictures the build drew ahead: those of the screens a run opens first,
// each at the sizes in device pixels its screens show it, and each source's
// own size, in the application's resources. A picture takes them where they
// fit exactly and draws from its SVG otherwise. The build keeps the picture
// the style frames group boxes with too (shell/applicationstyle.h).
//
// Pixels are kept as a run holds them in memory (premultiplied ARGB, 32 bits
// a pixel, in the byte order of the machine the build ran on, which is the
// one it builds for: it runs the screens) behind a small header, so that
// taking them is a copy: Qt's image readers load every image-format plugin
// the first time they are used.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace ocu {

// Where the build keeps a source's drawing at that size in device pixels,
// and the source's own size: paths below the resources' root (":/"), empty
// for a source that is not itself a resource.
QString drawnPixelsName(const QString& source, QSize pixels);
QString drawnSizeName(const QString& source);

// What the build writes there.
QByteArray encodeDrawnPixels(const QImage& image);
QByteArray encodeDrawnSize(QSize size);

// What the build drew: a null image, or no size, where it drew nothing.
QImage drawnPixels(const QString& source, QSize pixels);
std::optional<QSize> drawnDefaultSize(const QString& source);

}  // namespace ocu
