#include "shell/boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/applicationstyle.h"

namespace ocu {

void makeChoiceOnly(QComboBox* box) {
    if (box->isEditable()) box->setEditable(false);
    drawAsChoiceOnly(box);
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
