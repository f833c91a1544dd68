/*
 * Sets up the start screen from its form, shows the same credit line the screen frame draws, and
 * makes Command1 lead on to the screen registered as Terms.
 */
#include "shell/welcome.h"

#include "shell/controls.h"
#include "shell/navigator.h"
#include "shell/screenframe.h"
#include "ui_welcome.h"

namespace ocu {

Welcome::Welcome(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Welcome>()) {
    ui->setupUi(this);
    keepShaped(ui->Text1);
    ui->Label2->setText(creditLine());
    leadsOnTo(ui->Command1, this, QStringLiteral("Terms"));
}

Welcome::~Welcome() = default;

}  // namespace ocu
