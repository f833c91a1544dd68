#include "shell/screenframe.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "shell/controls.h"

namespace ocu {
namespace {

class BannerCircles : public QWidget {
public:
    BannerCircles(int count, QWidget* parent) : QWidget(parent), count_(count) {
        setObjectName(QStringLiteral("BannerCircles"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(QStringLiteral("Banner circles"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        static const QColor colours[] = {QColor(255, 128, 0), QColor(255, 255, 255), QColor(0, 255, 0)};
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal d = height() * 0.6;
        for (int i = 0; i < count_ && i < 3; ++i) {
            painter.setBrush(colours[i]);
            painter.drawEllipse(QRectF(i * (d * 1.5) + d * 0.3, (height() - d) / 2, d, d));
        }
    }

private:
    int count_;
};

// A text of the frame (the banner, the credit line) reads the same on every
// open of a screen, and laying a text out is most of what drawing the frame
// costs. Drawn on screen, into a raster image at a whole device pixel ratio,
// such a label draws itself as any label does; the second time a screen
// draws a label of that text, font, size and colours, the label then draws
// itself, out of that paint, into an image of the same kind, which is kept
// for the run, and from then on every such label draws that image, pixel for
// pixel what it would have drawn. A screen opened once keeps nothing. Anywhere else (a printed or
// saved page, a recording, a fractional pixel ratio) the label draws itself.
class KeptTextLabel : public QLabel {
public:
    KeptTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
    static int keptCount() { return int(kept().size()); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!keeping_) {
            QPainter painter(this);
            const QPaintEngine* engine = painter.paintEngine();
            const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
            if (device != nullptr && device->devType() == QInternal::Image) {
                const auto* target = static_cast<const QImage*>(device);
                const qreal ratio = target->devicePixelRatio();
                if (ratio == std::floor(ratio)) {
                    const Key key = keyFor(target->format(), ratio);
                    if (const QImage* kept = find(key)) {
                        painter.drawImage(QPointF(0, 0), *kept);
                        return;
                    }
                    // Counted once a label: a screen that repaints is still opened once.
                    if (!counted_) {
                        counted_ = true;
                        if (drawnBefore(window()->objectName(), key)) keepLater(target->format(), ratio);
                    }
                }
            }
        }
        QLabel::paintEvent(event);
    }

private:
    struct Key {
        QString text;
        QString font;  // its key, as fittedFont knows fonts
        QSize size;
        qreal ratio;
        QImage::Format format;
        QRgb background;
        QRgb foreground;
        int alignment;
        int indent;
        int margin;
        bool enabled;
        Qt::LayoutDirection direction;
        const QStyle* style;
        bool operator==(const Key&) const = default;
    };
    struct Kept {
        Key key;
        QImage image;
    };
    static constexpr std::size_t kMostKept = 64;

    static std::deque<Kept>& kept() {
        static std::deque<Kept> images;
        return images;
    }
    static const QImage* find(const Key& key) {
        for (const Kept& entry : kept()) {
            if (entry.key == key) return &entry.image;
        }
        return nullptr;
    }
    // Whether the screen has drawn a label like this one before, on an
    // earlier open; remembers it if not.
    static bool drawnBefore(const QString& screen, const Key& key) {
        static std::deque<std::pair<QString, Key>> drawn;
        const std::pair<QString, Key> label{screen, key};
        if (std::find(drawn.begin(), drawn.end(), label) != drawn.end()) return true;
        if (drawn.size() == kMostKept) drawn.pop_front();
        drawn.push_back(label);
        return false;
    }

    // What the label draws now, in the colours of the group it is in.
    Key keyFor(QImage::Format format, qreal ratio) const {
        const QPalette& colours = palette();
        return {text(),
                font().key(),
                size(),
                ratio,
                format,
                colours.color(backgroundRole()).rgba(),
                colours.color(foregroundRole()).rgba(),
                int(alignment()),
                indent(),
                margin(),
                isEnabled(),
                layoutDirection(),
                style()};
    }

    // A label cannot draw itself into an image while it paints.
    void keepLater(QImage::Format format, qreal ratio) {
        if (keepPending_) return;
        keepPending_ = true;
        QTimer::singleShot(0, this, [this, format, ratio] {
            keepPending_ = false;
            const Key key = keyFor(format, ratio);
            if (size().isEmpty() || find(key) != nullptr) return;
            QImage image(size() * ratio, format);
            image.setDevicePixelRatio(ratio);
            keeping_ = true;
            render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            keeping_ = false;
            if (kept().size() == kMostKept) kept().pop_front();
            kept().push_back({key, std::move(image)});
        });
    }

    bool keeping_ = false;
    bool keepPending_ = false;
    bool counted_ = false;
};

QLabel* strip(QWidget* screen, const QString& name, const QString& text = {}) {
    // The side strips have no text to lay out.
    auto* label = text.isEmpty() ? new QLabel(screen) : new KeptTextLabel(text, screen);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Highlight);
    label->setForegroundRole(QPalette::HighlightedText);
    label->setAccessibleName(text.isEmpty() ? name : text);
    return label;
}

// On a narrow screen the credit line is set in smaller type rather than cut
// at both ends. Measuring a text lays it out, each time again; every screen
// of a width asks the same, so each question is measured once a run.
// Fonts are known by their keys: a font kept for the run would outlive the
// font engines it holds, which go with the application.
QFont fittedFont(const QFont& font, const QString& text, qreal room) {
    struct Fitted {
        QString font;
        QString text;
        qreal room;
        qreal dpi;  // of the primary screen, which font metrics are taken for
        qreal pointSize;
    };
    static std::vector<Fitted> known;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const qreal dpi = primary != nullptr ? primary->logicalDotsPerInchY() : 0;
    const QString key = font.key();
    QFont fitted = font;
    for (const Fitted& fit : known) {
        if (fit.room == room && fit.dpi == dpi && fit.text == text && fit.font == key) {
            if (fit.pointSize != font.pointSizeF()) fitted.setPointSizeF(fit.pointSize);
            return fitted;
        }
    }
    constexpr qreal kSmallestPoint = 6;
    while (QFontMetricsF(fitted).horizontalAdvance(text) > room && fitted.pointSizeF() - 0.5 >= kSmallestPoint) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    known.push_back({key, text, room, dpi, fitted.pointSizeF()});
    return fitted;
}

class FrameLayout : public QObject {
public:
    FrameLayout(QWidget* screen, QLabel* banner, QWidget* circles, QLabel* left, QLabel* right, QLabel* credit)
        : QObject(screen),
          banner_(banner),
          circles_(circles),
          left_(left),
          right_(right),
          credit_(credit),
          creditFont_(credit->font()) {
        screen->installEventFilter(this);
        arrange(screen->size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The strips frame the screen's content, which scrolls inside the
        // window when the desktop is too small for it.
        if (event->type() == QEvent::Resize) arrange(banner_->parentWidget()->size());
        return QObject::eventFilter(watched, event);
    }

private:
    void arrange(QSize size) {
        const int bannerH = mmToPx(kBannerHeightMm);
        const int stripW = mmToPx(kStripWidthMm);
        const int creditH = mmToPx(kCreditHeightMm);
        banner_->setGeometry(0, 0, size.width(), bannerH);
        circles_->setGeometry(0, 0, bannerH * 3, bannerH);
        banner_->setIndent(bannerH * 3);
        left_->setGeometry(0, bannerH, stripW, size.height() - bannerH - creditH);
        right_->setGeometry(size.width() - stripW, bannerH, stripW, size.height() - bannerH - creditH);
        credit_->setGeometry(0, size.height() - creditH, size.width(), creditH);
        fitCredit(size.width());
    }

    void fitCredit(int width) {
        constexpr int kMargin = 6;
        credit_->setFont(fittedFont(creditFont_, credit_->text(), width - kMargin));
    }

    QLabel* banner_;
    QWidget* circles_;
    QLabel* left_;
    QLabel* right_;
    QLabel* credit_;
    QFont creditFont_;
};

}  // namespace

QString creditLine() {
    return QStringLiteral(
        "Ocuvance    \u00A9 2026 Ocuvance Clinical Software. All rights reserved.    "
        "www.ocuvance.example");
}

int keptFrameTexts() { return KeptTextLabel::keptCount(); }

QString bannerText(const QString& title) { return QStringLiteral("Ocuvance                    ") + title; }

void frameScreen(QWidget* screen, const FrameSpec& design) {
    screen->setWindowTitle(design.caption);
    QLabel* banner = strip(screen, design.bannerName, bannerText(design.title));
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    auto* circles = new BannerCircles(design.circles, banner);
    QLabel* left = strip(screen, design.leftStripName);
    QLabel* right = strip(screen, design.rightStripName);
    QLabel* credit = strip(screen, design.creditName, creditLine());
    credit->setAlignment(Qt::AlignCenter);
    for (QWidget* piece : {static_cast<QWidget*>(banner), static_cast<QWidget*>(left), static_cast<QWidget*>(right),
                           static_cast<QWidget*>(credit)}) {
        piece->lower();
    }
    new FrameLayout(screen, banner, circles, left, right, credit);
}

}  // namespace ocu
