/*
 * The print screen fills its printer drop-down from a query answered later on the GUI thread, lets
 * the user make the shown printer the current one, and prints or saves as PDF the screen whose
 * name Label3 holds. Both actions start from requestedScreen, which accepts only the printable
 * screen names and tells the user when that screen is closed, and summaryOf adds the plan summary
 * lines when the box is ticked. A success shows as a timed line in lblOutcome; a failure clears
 * that line and shows a message instead. listed_ holds back printer selection until the list has
 * arrived.
 */
#include "print/printscreen.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTime>

#include "print/pdfrecord.h"
#include "print/printservice.h"
#include "print/rules/recordname.h"
#include "shell/controls.h"
#include "shell/navigator.h"
#include "shell/plansource.h"
#include "shell/screenframe.h"
#include "ui_printscreen.h"

namespace ocu {
namespace {

// The screens that can be printed, named as their Print buttons name them.
const QStringList& printableScreens() {
    // Compared exactly, case included, with Label3's text in requestedScreen; any other text means
    // nothing is printed or saved, and no message is shown.
    static const QStringList names = {QStringLiteral("Esotropia"), QStringLiteral("Exotropia"),
                                      QStringLiteral("Squint")};
    return names;
}

// The message for an outcome that did not print, or an empty string for Printed; `printer` is the
// name read before printing, so PrinterMissing names the printer that was tried.
QString notPrinted(PrintOutcome outcome, const QString& printer) {
    switch (outcome) {
    case PrintOutcome::Printed: return {};
    case PrintOutcome::NoPrinter:
        return QStringLiteral(
            " No printer is chosen. Please select a printer and press Enter. The page was not printed. ");
    case PrintOutcome::PrinterMissing:
        return QStringLiteral(" The printer %1 is no longer installed. The page was not printed. ").arg(printer);
    case PrintOutcome::Refused:
        return QStringLiteral(" The printer %1 did not accept the page. The page was not printed. ").arg(printer);
    }
    // Reached only for a value the switch does not name.
    return {};
}

}  // namespace

PrintScreen::PrintScreen(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PrintScreen>()) {
    ui->setupUi(this);
    frameScreen(this, {.caption = QStringLiteral("Print"), .title = QString()});
    // Asking the print system for its printers can take long: the screen
    // shows and takes input at once, and the list is filled when it comes.
    PrintService::instance().askForPrinterList(this,
                                               [this](const PrinterList& printers) { fillPrinterList(printers); });
    // The bool result is dropped: a name that is no longer installed leaves the current printer as
    // it was, with no message.
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        // Until the list has come the box lists nothing, so its text names
        // no printer: nothing to ask of a print system that may be busy.
        if (listed_) (void)SelectPrinter(ui->cboPrinterList->currentText());
    });
    connect(ui->Command2, &QPushButton::clicked, this, &PrintScreen::printRequestedScreen);
    connect(ui->cmdSavePdf, &QPushButton::clicked, this, &PrintScreen::saveRequestedScreen);
    // Both buttons close this screen through the navigator under the name "Print_01".
    for (QPushButton* button : {ui->Command3, ui->Command4}) {
        connect(button, &QPushButton::clicked, this, [] { Navigator::instance().close(QStringLiteral("Print_01")); });
    }
}

PrintScreen::~PrintScreen() = default;

// Goes to the service, so the choice holds for the whole application, not this screen alone.
bool PrintScreen::SelectPrinter(const QString& deviceName) {
    return PrintService::instance().selectPrinter(deviceName);
}

void PrintScreen::fillPrinterList(const PrinterList& printers) {
    // Stays -1 when no installed name equals the current one, an empty current name included; with
    // installed A, B, C and current B it becomes 1.
    int shown = -1;
    for (const QString& name : printers.installed) {
        ui->cboPrinterList->addItem(name);
        if (name == printers.current) shown = ui->cboPrinterList->count() - 1;
    }
    // With no match the box keeps its opening text.
    ui->cboPrinterList->setCurrentIndex(shown);
    // From here the Command1 handler acts on the box's text.
    listed_ = true;
}

// A name outside printableScreens gives null silently; a listed name whose screen the navigator
// cannot find gives null after the message, which names `use` ("print" or "save").
QWidget* PrintScreen::requestedScreen(const QString& use) {
    const QString request = ui->Label3->text();
    if (!printableScreens().contains(request)) return nullptr;
    QWidget* screen = Navigator::instance().find(request);
    if (screen == nullptr) {
        showMessage(this, QStringLiteral(" The %1 screen has been closed, so there is nothing to %2. "
                                         "Please open it again and press its Print button. ")
                              .arg(request, use));
    }
    return screen;
}

// Empty when the box is unticked, and also when the screen gives no plan record.
QStringList PrintScreen::summaryOf(const QWidget* screen) const {
    if (!ui->chkPlanSummary->isChecked()) return {};
    const std::optional<record::Record> record = planRecordOf(screen);
    return record ? planSummaryLines(*record) : QStringList();
}

void PrintScreen::printRequestedScreen() {
    QWidget* screen = requestedScreen(QStringLiteral("print"));
    if (screen == nullptr) return;
    PrintService& service = PrintService::instance();
    // Read before printing, so a failure message names the printer that was tried.
    const QString printer = service.currentPrinter();
    const PrintOutcome outcome = service.printWindow(screen, summaryOf(screen));
    if (outcome != PrintOutcome::Printed) {
        // The last success line is cleared so that it is not taken for this attempt's result.
        ui->lblOutcome->clear();
        showMessage(this, notPrinted(outcome, printer));
        return;
    }
    ui->lblOutcome->setText(QStringLiteral("Handed to the printer %1 at %2.")
                                .arg(printer, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
}

void PrintScreen::saveRequestedScreen() {
    // Held loosely: the dialog runs an event loop of its own.
    const QPointer<QWidget> screen = requestedScreen(QStringLiteral("save"));
    if (screen == nullptr) return;
    // The proposed name is built from the screen's object name, the plan record's patient name
    // (empty when there is no record) and today's date.
    const std::optional<record::Record> record = planRecordOf(screen);
    const QDate today = QDate::currentDate();
    const QString proposed = QString::fromStdString(
        record::recordFileName(screen->objectName().toStdString(), record ? record->patient.name : std::string(),
                               {today.year(), today.month(), today.day()}));
    // The dialog opens in the user's documents folder with the proposed name already filled in.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save As PDF"),
                                                        documents.filePath(proposed), QStringLiteral("PDF (*.pdf)"));
    // An empty name means the dialog was cancelled. The screen is looked up again because the
    // dialog's own event loop may have let it be closed or let Label3 change meanwhile.
    if (chosen.isEmpty() || requestedScreen(QStringLiteral("save")) != screen) return;
    const QString file = QString::fromStdString(record::withPdfSuffix(chosen.toStdString()));
    // The PDF's title is the file name without its folder or last suffix: "/docs/Smith.plan.pdf"
    // gives "Smith.plan".
    const QString title = QFileInfo(file).completeBaseName();
    const SaveOutcome saved = saveRecordAsPdf(screen, summaryOf(screen), file, title);
    if (!saved.saved) {
        ui->lblOutcome->clear();
        showMessage(this, QStringLiteral(" The record could not be saved as %1: %2. Nothing was written. ")
                              .arg(QDir::toNativeSeparators(file), saved.reason));
        return;
    }
    // The time is written as HH:mm:ss, for example "Saved as C:\docs\a.pdf at 14:05:09."
    ui->lblOutcome->setText(
        QStringLiteral("Saved as %1 at %2.")
            .arg(QDir::toNativeSeparators(file), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
}

}  // namespace ocu
