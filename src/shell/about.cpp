/*
 * The About screen: framed with its caption and title, its text box filled with the about text and
 * kept in shape, and a button that leads home.
 */
#include "shell/about.h"

#include "shell/controls.h"
#include "shell/navigator.h"
#include "shell/screenframe.h"
#include "shell/texts.h"
#include "ui_about.h"

namespace ocu {

About::About(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::About>()) {
    ui->setupUi(this);
    frameScreen(this, {.caption = QStringLiteral("Form1"), .title = QStringLiteral("About Author")});
    ui->Text1->setPlainText(joinLines(kAboutText));
    keepShaped(ui->Text1);
    leadsHome(ui->Command1, this);
}

About::~About() = default;

}  // namespace ocu
