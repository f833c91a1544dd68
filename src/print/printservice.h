#pragma once
// The one owner of the current printer for the whole run: the system's
// default at start, changed only by choosing another installed printer.
//
// Asking the printing system can take long (a slow or networked print
// server), so the print screen asks on a worker thread. Every call into the
// printers, from whichever thread, goes through this service one at a time:
// Qt's print support is made on first use and is not safe to enter from two
// threads at once.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "print/printers.h"

class QWidget;

namespace ocu {

// What the print screen lists: the installed printers in the system's
// order, and the current printer, empty when there is none.
struct PrinterList {
    QStringList installed;
    QString current;
};

class PrintService {
public:
    static PrintService& instance();

    // Puts another set of printers in place (the tests' stand-in); the current
    // printer becomes that set's default, as at the start of a run. Waits for
    // a query in flight.
    void usePrinters(std::unique_ptr<Printers> printers);

    QStringList installedPrinters() const;
    QString currentPrinter() const;
    // Makes the first installed printer with exactly that device name the
    // current printer; false, and nothing changes, when none has it.
    bool selectPrinter(const QString& deviceName);
    // One page with the window's image to the current printer, and the plan
    // summary's page after it when the summary has lines.
    PrintOutcome printWindow(QWidget* window, const QStringList& summary = {});

    // Asks for the printer list on a worker thread and returns at once. The
    // answer is handed to `answer` on the GUI thread, unless `receiver` has
    // been destroyed by then: then it is dropped. Call from the GUI thread.
    void askForPrinterList(QObject* receiver, std::function<void(const PrinterList&)> answer);
    // Returns once no query is in flight; its answer may still be on its way
    // through the event loop.
    void waitForQueries();

private:
    PrintService();
    // Both at once, as one answer of the printers.
    PrinterList printerList() const;
    // With mutex_ held.
    QString current() const;
    QStringList installed() const;
    // Makes sure that the application's end waits for the queries.
    void endQueriesWithTheApplication();

    mutable std::mutex mutex_;  // every call into printers_, and current_
    std::unique_ptr<Printers> printers_;
    // Asked of the printers when first needed, so that no call into them is
    // made on the GUI thread before the print screen has shown.
    mutable std::optional<QString> current_;
    QObject mailbox_;  // lives on the GUI thread: answers are posted to it
    bool waitsAtQuit_ = false;
    QThreadPool queries_;  // last: finishes its queries before the rest goes
};

}  // namespace ocu
