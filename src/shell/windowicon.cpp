#include "shell/windowicon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <iterator>

namespace ocu {
namespace {

const char* const kLogo = ":/pictures/logo.svg";
constexpr int kDrawnSides[] = {16, 32, 64, 128, 256};

// The logo drawn from its SVG by Qt's SVG icon engine, made the first time
// a size the build did not draw is asked for.
const QIcon& scalableLogo() {
    static const QIcon logo(QString::fromLatin1(kLogo));
    return logo;
}

// The logo the build drew at that side, read as the PNG it is: left to
// guess, Qt's image reader would load every image-format plugin to ask each
// whether it reads the file.
QPixmap drawnLogo(int side) {
    const QString path = QStringLiteral(":/icons/logo-%1.png").arg(side);
    QPixmap drawn;
    if (QPixmapCache::find(path, &drawn)) return drawn;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    drawn = QPixmap::fromImage(reader.read());
    if (!drawn.isNull()) QPixmapCache::insert(path, drawn);
    return drawn;
}

class LogoEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height() &&
            std::find(std::begin(kDrawnSides), std::end(kDrawnSides), size.width()) != std::end(kDrawnSides)) {
            QPixmap drawn = drawnLogo(size.width());
            if (!drawn.isNull()) return drawn;
        }
        return scalableLogo().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize pixels = rect.size();
        if (painter->device() != nullptr) pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    // The logo is square: it keeps its proportions within the size asked.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMin(size.width(), size.height());
        return side > 0 ? QSize(side, side) : QSize();
    }

    QIconEngine* clone() const override { return new LogoEngine; }
    QString key() const override { return QStringLiteral("ocu::LogoEngine"); }
};

}  // namespace

QIcon windowIcon() { return QIcon(new LogoEngine); }

}  // namespace ocu
