/*
 * Names, writes and reads the pictures the build draws ahead into the resources. Each entry is a
 * fixed header with a marker, a width and a height, followed either by width × height × 4 bytes of
 * premultiplied ARGB pixels or, for a size entry, by nothing. The build writes the encode
 * functions' bytes under the names drawnPixelsName and drawnSizeName give. A run reads them back
 * through drawnPixels and drawnDefaultSize, which accept an entry only when its marker and byte
 * count match.
 */
#include "shell/drawnpictures.h"

#include <QResource>
#include <cstring>

namespace ocu {
namespace {

const char* const kFolder = "drawn/";

struct Header {
    quint32 magic = 0x4F435058;  // tells what the build wrote from anything else
    quint32 width = 0;
    quint32 height = 0;
};

QString drawnName(const QString& source, const QString& what) {
    // Only resource paths get a name; ":/img/eye.svg" at 64×32 becomes "drawn/img/eye.svg/64x32".
    if (!source.startsWith(QLatin1String(":/"))) return {};
    return QLatin1String(kFolder) + source.mid(2) + QLatin1Char('/') + what;
}

QByteArray encode(QSize size, const uchar* pixels, qsizetype length) {
    Header header;
    header.width = quint32(size.width());
    header.height = quint32(size.height());
    // The header is copied as raw memory, so its fields are in the writing machine's byte order.
    QByteArray bytes(qsizetype(sizeof header) + length, Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof header);
    if (length > 0) std::memcpy(bytes.data() + sizeof header, pixels, size_t(length));
    return bytes;
}

// The header of what the build wrote, with that many bytes of pixels after
// it; nothing where the build wrote nothing (or something else).
std::optional<Header> headerOf(const QByteArray& bytes, bool withPixels) {
    Header header;
    if (bytes.size() < qsizetype(sizeof header)) return std::nullopt;
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (header.magic != Header().magic) return std::nullopt;
    // A 64×32 drawing must be exactly 12 + 8192 bytes; a size entry must be the 12-byte header
    // alone.
    const qsizetype pixels = withPixels ? qsizetype(header.width) * header.height * 4 : 0;
    if (bytes.size() != qsizetype(sizeof header) + pixels) return std::nullopt;
    return header;
}

QByteArray resourceBytes(const QString& name) {
    if (name.isEmpty()) return {};
    const QResource resource(QLatin1String(":/") + name);
    // uncompressedData also covers resources stored compressed.
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

}  // namespace

QString drawnPixelsName(const QString& source, QSize pixels) {
    return drawnName(source, QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()));
}

QString drawnSizeName(const QString& source) { return drawnName(source, QStringLiteral("size")); }

QByteArray encodeDrawnPixels(const QImage& image) {
    // The pixels are converted to the layout that drawnPixels reads back.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return encode(pixels.size(), pixels.constBits(), pixels.sizeInBytes());
}

QByteArray encodeDrawnSize(QSize size) { return encode(size, nullptr, 0); }

QImage drawnPixels(const QString& source, QSize pixels) {
    QByteArray bytes = resourceBytes(drawnPixelsName(source, pixels));
    const std::optional<Header> header = headerOf(bytes, true);
    // A stored size that differs from the one asked for gives a null image, so the caller draws
    // the SVG instead.
    if (!header || QSize(int(header->width), int(header->height)) != pixels) return {};
    // The image shows the pixels where they are, in the program's data or
    // where they were uncompressed to, and keeps them while it lives.
    auto* kept = new QByteArray(std::move(bytes));
    const auto* data = reinterpret_cast<const uchar*>(kept->constData()) + sizeof(Header);
    QImage image(
        data, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* held) { delete static_cast<QByteArray*>(held); }, kept);
    // Pixels not aligned to 4 bytes are copied into memory the image owns; the unaligned image
    // then releases the array.
    if (reinterpret_cast<quintptr>(data) % alignof(quint32) != 0) return image.copy();
    return image;
}

std::optional<QSize> drawnDefaultSize(const QString& source) {
    const std::optional<Header> header = headerOf(resourceBytes(drawnSizeName(source)), false);
    if (!header) return std::nullopt;
    return QSize(int(header->width), int(header->height));
}

}  // namespace ocu
