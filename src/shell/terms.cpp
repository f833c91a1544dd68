/*
 * Shows the terms text on a framed screen. With Option1 checked, Command1 opens the home screen
 * and hides Terms. Otherwise Command1 ends the run, and Command2 closes Terms and then ends the
 * run.
 */
#include "shell/terms.h"

#include "shell/controls.h"
#include "shell/navigator.h"
#include "shell/screenframe.h"
#include "shell/texts.h"
#include "ui_terms.h"

namespace ocu {

Terms::Terms(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Terms>()) {
    ui->setupUi(this);
    frameScreen(this, {.caption = QString(), .title = QStringLiteral("Terms and Conditions")});
    ui->Text1->setPlainText(joinLines(kTermsText));
    keepShaped(ui->Text1);
    connect(ui->Command1, &QPushButton::clicked, this, &Terms::onNextClicked);
    // Closes this screen by its registered name before the run ends.
    connect(ui->Command2, &QPushButton::clicked, this, [] {
        Navigator& screens = Navigator::instance();
        screens.close(QStringLiteral("Terms"));
        screens.endRun();
    });
}

Terms::~Terms() = default;

void Terms::onNextClicked() {
    Navigator& screens = Navigator::instance();
    // Accepting needs Option1; pressing Command1 without it ends the run just as declining does.
    if (ui->Option1->isChecked()) {
        screens.open(QString::fromLatin1(kHomeScreen));
        screens.hide(QStringLiteral("Terms"));
    } else {
        screens.endRun();
    }
}

}  // namespace ocu
