#include "print/printservice.h"

#include <QCoreApplication>
#include <QPointer>

#include "print/cupsprinters.h"

namespace ocu {
namespace {

void waitAtTeardown() { PrintService::instance().waitForQueries(); }

// Qt ends its print support in a post routine of the application's teardown,
// and post routines run last registered first. Registered again after each
// query, which may have brought that support up, this one runs before it.
void waitBeforePrintSupportEnds() {
    qRemovePostRoutine(waitAtTeardown);
    qAddPostRoutine(waitAtTeardown);
}

}  // namespace

PrintService& PrintService::instance() {
    static PrintService service;
    return service;
}

PrintService::PrintService() : printers_(std::make_unique<CupsPrinters>()) { queries_.setMaxThreadCount(1); }

void PrintService::usePrinters(std::unique_ptr<Printers> printers) {
    const std::lock_guard lock(mutex_);
    printers_ = std::move(printers);
    current_.reset();
}

QString PrintService::current() const {
    if (!current_) current_ = printers_->defaultName();
    return *current_;
}

QStringList PrintService::installed() const { return printers_->deviceNames(); }

QStringList PrintService::installedPrinters() const {
    const std::lock_guard lock(mutex_);
    return installed();
}

QString PrintService::currentPrinter() const {
    const std::lock_guard lock(mutex_);
    return current();
}

PrinterList PrintService::printerList() const {
    const std::lock_guard lock(mutex_);
    PrinterList list;
    list.current = current();
    list.installed = installed();
    return list;
}

bool PrintService::selectPrinter(const QString& deviceName) {
    const std::lock_guard lock(mutex_);
    // The first installed printer of that name, in the system's order.
    for (const QString& printer : installed()) {
        if (printer == deviceName) {
            current_ = printer;
            return true;
        }
    }
    return false;
}

PrintOutcome PrintService::printWindow(QWidget* window, const QStringList& summary) {
    const std::lock_guard lock(mutex_);
    const QString printer = current();
    if (printer.isEmpty()) return PrintOutcome::NoPrinter;
    if (!installed().contains(printer)) return PrintOutcome::PrinterMissing;
    return printers_->print(window, summary, printer);
}

void PrintService::askForPrinterList(QObject* receiver, std::function<void(const PrinterList&)> answer) {
    endQueriesWithTheApplication();
    // Looked at on the GUI thread only, where the receiver is destroyed.
    const QPointer<QObject> alive(receiver);
    queries_.start([this, alive, answer = std::move(answer)] {
        PrinterList list = printerList();
        waitBeforePrintSupportEnds();
        QMetaObject::invokeMethod(
            &mailbox_,
            [alive, answer, list = std::move(list)] {
                if (alive) answer(list);
            },
            Qt::QueuedConnection);
    });
}

void PrintService::waitForQueries() { queries_.waitForDone(); }

void PrintService::endQueriesWithTheApplication() {
    if (waitsAtQuit_ || QCoreApplication::instance() == nullptr) return;
    waitsAtQuit_ = true;
    // The program leaves its event loop before it takes the application
    // down: no query is left running into that.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &mailbox_,
                     [this] { waitForQueries(); });
    waitBeforePrintSupportEnds();
}

}  // namespace ocu
