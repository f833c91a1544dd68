#include "shell/boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <optional>

namespace ocu {
namespace {

const char* const kChoiceOnly = "ocuChoiceOnly";

bool isChoiceOnly(const QWidget* widget) { return widget != nullptr && widget->property(kChoiceOnly).toBool(); }

// The application's style, but for choice-only drop-downs, which it draws as
// it draws an editable one: a field filled with the box's Base colour beside
// the arrow button, the text where a text line in that field would put it,
// and the list dropped below the box. Drawn as a button, a drop-down would
// shade the colour it is given; made editable, it would carry a text line, a
// completer and a list built before anyone opens it, for a text nobody may
// type. The style is the application's rather than each box's own: a box
// given a style of its own builds its list at once.
class ChoiceOnlyLook : public QProxyStyle {
public:
    explicit ChoiceOnlyLook(const QString& style) : QProxyStyle(style) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        std::optional<QStyleOptionComboBox> field;
        QProxyStyle::drawComplexControl(control, asField(option, widget, &field), painter, widget);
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

void useChoiceOnlyLook() {
    if (dynamic_cast<ChoiceOnlyLook*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new ChoiceOnlyLook(QApplication::style()->name()));
}

void makeChoiceOnly(QComboBox* box) {
    useChoiceOnlyLook();
    if (box->isEditable()) box->setEditable(false);
    box->setProperty(kChoiceOnly, true);
    box->update();
}

void showText(QComboBox* box, const QString& text) {
    const int item = box->findText(text, Qt::MatchExactly);
    box->setPlaceholderText(item < 0 ? text : QString());
    box->setCurrentIndex(item);
}

QString shownText(const QComboBox* box) {
    return box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
}

void showsItsStart(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus()) box->setCursorPosition(0);
    });
}

void returnPresses(QLineEdit* box, QPushButton* button) {
    QObject::connect(box, &QLineEdit::returnPressed, button, [box, button] {
        if (!button->isVisible() || !button->isEnabled()) return;
        button->setFocus(Qt::OtherFocusReason);
        // A refusal puts the focus back into the box, perhaps while its window
        // is still inactive behind the message just closed.
        if (box->window()->focusWidget() == box) return;
        button->click();
    });
}

}  // namespace ocu
