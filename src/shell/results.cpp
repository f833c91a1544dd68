/*
 * Converts shared-library values into Qt ones and puts them on widgets: UTF-8 text into QString,
 * Rgb into QColor, and colours into a widget's palette. writeResult applies an optional Result to
 * a label and sets only the parts it holds, so an empty result, or one without text or background,
 * leaves the label as it was.
 */
#include "shell/results.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace ocu {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // A combo box paints its face from Base and Button rather than Window, so both are set too,
    // and it returns before auto-fill is turned on.
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
        box->setPalette(palette);
        return;
    }
    // Line and plain-text editors paint their inside from Base, so a colour set only in Window
    // would not show there.
    if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QPlainTextEdit*>(widget) != nullptr) {
        palette.setColor(QPalette::Base, colour);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void writeResult(QLabel* label, const std::optional<Result>& result) {
    if (!result) return;
    if (result->text) label->setText(toQString(*result->text));
    if (result->background) setBackground(label, *result->background);
}

}  // namespace ocu
