#include "shell/applicationstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <cstring>
#include <optional>

#include "shell/drawnpictures.h"
#include "shell/guithreadpainting.h"

namespace ocu {
namespace {

const char* const kChoiceOnly = "ocuChoiceOnly";

bool isChoiceOnly(const QWidget* widget) { return widget != nullptr && widget->property(kChoiceOnly).toBool(); }

// Qt keeps a picture read from a file in its pixmap cache under a name made
// of the file's path, time and size and the pixmap's kind (a pixmap, 0),
// each number written as the hex digits of its bytes in memory order, low
// digit first. Kept under that name, the build's pixels are what the style
// finds when it reads the picture.
template <typename Number>
void appendBytesInHex(QString* name, Number number) {
    const char* const digits = "0123456789abcdef";
    unsigned char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    for (const unsigned char byte : bytes) {
        name->append(QLatin1Char(digits[byte & 0xf]));
        name->append(QLatin1Char(digits[byte >> 4]));
    }
}

QString readPictureCacheName(const QString& path) {
    const QFileInfo file(path);
    QString name = QStringLiteral("qt_pixmap") + file.absoluteFilePath();
    appendBytesInHex(&name, uint(file.lastModified().toSecsSinceEpoch()));
    appendBytesInHex(&name, quint64(file.size()));
    appendBytesInHex(&name, uint(0));
    return name;
}

void handGroupBoxFrameToFusion() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    const QString source = groupBoxFramePicture();
    const std::optional<QSize> size = drawnDefaultSize(source);
    if (!size) return;
    const QImage pixels = drawnPixels(source, *size);
    if (!pixels.isNull()) QPixmapCache::insert(readPictureCacheName(source), QPixmap::fromImage(pixels));
}

// The platform's style, drawing group boxes' frames and scroll bars on this
// thread alone (shell/guithreadpainting.h), and choice-only drop-downs as it
// draws an editable one: a field filled with the box's Base colour beside
// the arrow button, the text where a text line in that field would put it,
// and the list dropped below the box. Drawn as a button, a drop-down would
// shade the colour it is given; made editable, it would carry a text line, a
// completer and a list built before anyone opens it, for a text nobody may
// type. The style is the application's rather than each box's own: a box
// given a style of its own builds its list at once.
class ApplicationStyle : public QProxyStyle {
public:
    explicit ApplicationStyle(const QString& style) : QProxyStyle(style) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        std::optional<QStyleOptionComboBox> field;
        const QStyleOptionComplex* drawn = asField(option, widget, &field);
        if (control == CC_ScrollBar && styleHint(SH_ScrollBar_Transient, option, widget, nullptr) == 0) {
            // The style replaces the clip within a scroll bar, and fills it
            // whole with its groove unless it fades in and out.
            drawOpaqueOnThisThread(painter, option->rect, [&](QPainter* onto) {
                QProxyStyle::drawComplexControl(control, drawn, onto, widget);
            });
        } else {
            QProxyStyle::drawComplexControl(control, drawn, painter, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox) {
            drawOnThisThread(painter, option->rect,
                             [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        std::optional<QStyleOptionComboBox> field;
        return QProxyStyle::subControlRect(control, asField(option, widget, &field), part, widget);
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& at,
                                     const QWidget* widget) const override {
        std::optional<QStyleOptionComboBox> field;
        return QProxyStyle::hitTestComplexControl(control, asField(option, widget, &field), at, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A list below the box, not a menu laid over it.
        if (hint == SH_ComboBox_Popup && isChoiceOnly(widget)) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // The text as a text line draws it: in the Text colour (a text the
    // program wrote too), two pixels in, centred as a text line centres it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || box == nullptr || !isChoiceOnly(widget)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        constexpr int kTextLineMargin = 2;
        const QRect field = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
        const QFontMetrics metrics = box->fontMetrics;
        const int height = qMax(metrics.boundingRect(box->currentText).height(), metrics.height());
        const int top = field.y() + (field.height() - height + 1) / 2;
        painter->save();
        painter->setClipRect(field);
        painter->setPen(box->palette.color(QPalette::Text));
        painter->drawText(QPoint(field.x() + kTextLineMargin, top + metrics.ascent()), box->currentText);
        painter->restore();
    }

private:
    // A choice-only box's option as an editable box's, made in `field`; any
    // other option as it is (nothing made for the controls drawn most).
    static const QStyleOptionComplex* asField(const QStyleOptionComplex* option, const QWidget* widget,
                                              std::optional<QStyleOptionComboBox>* field) {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (box == nullptr || !isChoiceOnly(widget)) return option;
        field->emplace(*box).editable = true;
        return &**field;
    }
};

}  // namespace

void useApplicationStyle() {
    if (dynamic_cast<ApplicationStyle*>(QApplication::style()) != nullptr) return;
    handGroupBoxFrameToFusion();
    QApplication::setStyle(new ApplicationStyle(QApplication::style()->name()));
}

void drawAsChoiceOnly(QComboBox* box) {
    useApplicationStyle();
    box->setProperty(kChoiceOnly, true);
    box->update();
}

QString groupBoxFramePicture() {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
}

}  // namespace ocu
