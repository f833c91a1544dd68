/*
 * Frames a screen with four highlighted label strips: a banner across the top carrying up to three
 * coloured circles, a strip down each side, and a credit line along the bottom. frameScreen builds
 * the strips, lowers them beneath the screen's own controls and hands them to a FrameLayout. The
 * FrameLayout is a QObject child of the screen and its event filter lays the strips out again on
 * every resize. Each time, the credit line's font is shrunk to the width through fittedFont, which
 * keeps every answer for the rest of the run.
 */
#include "shell/screenframe.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "shell/controls.h"

namespace ocu {
namespace {

// Paints at most three circles whatever count it is given. It ignores mouse events, so clicks pass
// through to the banner beneath it.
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
        // Diameter is 60% of the height, circles are 1.5 diameters apart and the first is inset by
        // 0.3 diameters; at height 40, d is 24, the circles start at x 7.2, 43.2 and 79.2, and
        // each is at y 8.
        const qreal d = height() * 0.6;
        for (int i = 0; i < count_ && i < 3; ++i) {
            painter.setBrush(colours[i]);
            painter.drawEllipse(QRectF(i * (d * 1.5) + d * 0.3, (height() - d) / 2, d, d));
        }
    }

private:
    int count_;
};

// Strips use the palette's Highlight colours. A strip with no text, such as a side strip, takes
// its object name as its accessible name.
QLabel* strip(QWidget* screen, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, screen);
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
QFont fittedFont(const QFont& font, const QString& text, qreal room) {
    struct Fitted {
        QString font;  // its key: a font kept for the run would outlive the font engines it holds
        QString text;
        qreal room;
        qreal dpi;  // of the primary screen, which font metrics are taken for
        qreal pointSize;
    };
    // Searched from the start on each call and never emptied, this holds one entry for each
    // distinct font key, text, room and dpi seen in the run.
    static std::vector<Fitted> known;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the dpi is 0, so those answers are kept apart from answers taken
    // with a screen.
    const qreal dpi = primary != nullptr ? primary->logicalDotsPerInchY() : 0;
    const QString key = font.key();
    QFont fitted = font;
    for (const Fitted& fit : known) {
        if (fit.room == room && fit.dpi == dpi && fit.text == text && fit.font == key) {
            // Only the point size is cached, so a hit applies it to a copy of the font passed in.
            if (fit.pointSize != font.pointSizeF()) fitted.setPointSizeF(fit.pointSize);
            return fitted;
        }
    }
    constexpr qreal kSmallestPoint = 6;
    // Steps down by half a point until the text fits or the next step would go below 6 pt. A text
    // that is still too wide at 6 pt is left overflowing at 6 pt.
    while (QFontMetricsF(fitted).horizontalAdvance(text) > room && fitted.pointSizeF() - 0.5 >= kSmallestPoint) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    known.push_back({key, text, room, dpi, fitted.pointSizeF()});
    return fitted;
}

// The screen is its parent, so it is deleted together with the screen it arranges.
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
        // Lays the strips out once at once, since a screen that already has its size may get no
        // resize event.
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
    // Sizes come from millimetres. The side strips fill the height between banner and credit. The
    // circles cover the banner's first three banner-heights, and the banner's text is indented by
    // the same amount so that it starts after them.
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

    // The room given is the screen width less a 6-pixel margin.
    void fitCredit(int width) {
        constexpr int kMargin = 6;
        credit_->setFont(fittedFont(creditFont_, credit_->text(), width - kMargin));
    }

    QLabel* banner_;
    QWidget* circles_;
    QLabel* left_;
    QLabel* right_;
    QLabel* credit_;
    // The font the credit had before any fitting, so each fit starts from the full size and a
    // screen that widens again gets larger type back.
    QFont creditFont_;
};

}  // namespace

QString creditLine() {
    return QStringLiteral(
        "Ocuvance    \u00A9 2026 Ocuvance Clinical Software. All rights reserved.    "
        "www.ocuvance.example");
}

QString bannerText(const QString& title) { return QStringLiteral("Ocuvance                    ") + title; }

void frameScreen(QWidget* screen, const FrameSpec& design) {
    screen->setWindowTitle(design.caption);
    QLabel* banner = strip(screen, design.bannerName, bannerText(design.title));
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    // A child of the banner, so it is drawn over the banner's highlight and moves with it.
    auto* circles = new BannerCircles(design.circles, banner);
    QLabel* left = strip(screen, design.leftStripName);
    QLabel* right = strip(screen, design.rightStripName);
    QLabel* credit = strip(screen, design.creditName, creditLine());
    credit->setAlignment(Qt::AlignCenter);
    // Lowering each strip puts it beneath the screen's own controls, so they stay on top where the
    // two overlap.
    for (QWidget* piece : {static_cast<QWidget*>(banner), static_cast<QWidget*>(left), static_cast<QWidget*>(right),
                           static_cast<QWidget*>(credit)}) {
        piece->lower();
    }
    // Owned by the screen through its parent, so nothing keeps this pointer.
    new FrameLayout(screen, banner, circles, left, right, credit);
}

}  // namespace ocu
