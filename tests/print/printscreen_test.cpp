// The print screen on made-up printers: the list and its preselection, the
// printer chosen with Enter lasting for the run, the request, and printing
// the requested screen or saying why nothing was printed.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "print/printscreen.h"
#include "print/printservice.h"
#include "shell/navigator.h"
#include "shell/printrequest.h"
#include "shell/screenframe.h"
#include "standinprinters.h"
#include "support/screentest.h"

using namespace ocutest;
using ocu::Navigator;

namespace {

// Printable screens of a fixed wide shape with something drawn on them, so
// that the printed page can be held against the screen.
QWidget* makePrintable(const QString& name) {
    auto* screen = new QWidget;
    screen->setObjectName(name);
    ocu::frameScreen(screen, {.caption = name, .title = name});
    auto* label = new QLabel(QStringLiteral("Deviation 35 PD"), screen);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(40, 60, 200, 30);
    screen->setFixedSize(800, 560);
    return screen;
}

const char* const kPrintable[] = {"Esotropia", "Exotropia", "Squint"};

// Holds the printer list back, as a slow print server does, until released;
// notes which threads asked and whether two calls into the printers were
// ever under way at once. Gives up after a while, so that a screen that
// waits for it fails its test instead of hanging it.
class PrinterGate {
public:
    void release() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Queries held at the gate now.
    int held() const {
        const std::lock_guard lock(mutex_);
        return held_;
    }
    bool gaveUp() const {
        const std::lock_guard lock(mutex_);
        return gaveUp_;
    }
    int mostAtOnce() const {
        const std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
    QList<QThread*> listAskedFrom() const {
        const std::lock_guard lock(mutex_);
        return askedFrom_;
    }

    void enter() {
        const std::lock_guard lock(mutex_);
        mostAtOnce_ = std::max(mostAtOnce_, ++inside_);
    }
    void leave() {
        const std::lock_guard lock(mutex_);
        --inside_;
    }
    void holdList() {
        std::unique_lock lock(mutex_);
        askedFrom_ << QThread::currentThread();
        ++held_;
        if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; })) gaveUp_ = true;
        --held_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool gaveUp_ = false;
    int held_ = 0;
    int inside_ = 0;
    int mostAtOnce_ = 0;
    QList<QThread*> askedFrom_;
};

class SlowPrinters : public StandInPrinters {
    // Brackets one call into the printers.
    auto within() const {
        gate_->enter();
        return qScopeGuard([gate = gate_] { gate->leave(); });
    }

public:
    SlowPrinters(std::shared_ptr<PrinterBench> bench, std::shared_ptr<PrinterGate> gate)
        : StandInPrinters(std::move(bench)), gate_(std::move(gate)) {}
    QStringList deviceNames() const override {
        const auto inside = within();
        gate_->holdList();
        return StandInPrinters::deviceNames();
    }
    QString defaultName() const override {
        const auto inside = within();
        return StandInPrinters::defaultName();
    }
    using StandInPrinters::print;
    ocu::PrintOutcome print(QWidget* window, const QStringList& summary, const QString& deviceName) override {
        const auto inside = within();
        return StandInPrinters::print(window, summary, deviceName);
    }

private:
    std::shared_ptr<PrinterGate> gate_;
};

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QString name) : name_(std::move(name)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == name_) ++paints_;
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    int paints_ = 0;
};

}  // namespace

class PrintScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerScreens();
        // The work-ups and the calculator are stood in for, so that these
        // tests depend on nothing but the print screen.
        for (const char* name : kPrintable) {
            const QString screen = QLatin1String(name);
            Navigator::instance().registerScreen(screen, [screen] { return makePrintable(screen); });
        }
    }
    void init() { usePrinters({QStringLiteral("Office"), QStringLiteral("Ward")}, QStringLiteral("Office")); }
    void cleanup() { closeAllScreens(); }

    void opensAsDesigned() {
        QWidget* print = openScreen("Print_01");
        QCOMPARE(print->windowTitle(), QStringLiteral("Print"));
        QCOMPARE(control<QLabel>(print, "Banner")->text(), ocu::bannerText(QString()));
        QCOMPARE(control<QGroupBox>(print, "Frame1")->title(),
                 QStringLiteral("Please Select Printer Or Saving Option"));
        QCOMPARE(control<QGroupBox>(print, "Frame2")->title(), QString());
        QVERIFY(control<QLabel>(print, "Label3")->text().isEmpty());
        // clang-format off
        const QList<QPair<const char*, const char*>> buttons = {
            {"Command1", "Enter"}, {"Command2", "Print"}, {"Command3", "Cancel"}, {"Command4", "Close"}};
        for (const auto& [name, caption] : buttons) QCOMPARE(control<QPushButton>(print, name)->text(), QString(caption));
        // Enter under the box, the request right of the frame, the buttons left to right below.
        auto box = control<QComboBox>(print, "cboPrinterList");
        QVERIFY(control<QPushButton>(print, "Command1")->geometry().top() > box->geometry().bottom());
        QVERIFY(control<QLabel>(print, "Label3")->x() > control<QGroupBox>(print, "Frame1")->geometry().right());
        QVERIFY(control<QGroupBox>(print, "Frame2")->y() > control<QGroupBox>(print, "Frame1")->geometry().bottom());
        QVERIFY(control<QPushButton>(print, "Command2")->x() < control<QPushButton>(print, "Command3")->x());
        QVERIFY(control<QPushButton>(print, "Command3")->x() < control<QPushButton>(print, "Command4")->x());
    }

    void listsThePrintersAndPreselectsTheCurrentOne_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<int>("shown");
        QTest::newRow("default among others") << QStringList{"Office", "Ward", "Theatre"} << "Ward" << 1;
        QTest::newRow("two printers named as the default") << QStringList{"Ward", "Office", "Ward"} << "Ward" << 2;
        QTest::newRow("default not installed") << QStringList{"Office", "Ward"} << "Gone" << -1;
        QTest::newRow("no default") << QStringList{"Office", "Ward"} << "" << -1;
        QTest::newRow("names differ in capitals") << QStringList{"office"} << "Office" << -1;
        QTest::newRow("no printer installed") << QStringList{} << "" << -1;
    }
    void listsThePrintersAndPreselectsTheCurrentOne() {
        QFETCH(QStringList, installed);
        QFETCH(QString, defaultName);
        QFETCH(int, shown);
        usePrinters(installed, defaultName);
        auto* box = control<QComboBox>(openScreen("Print_01"), "cboPrinterList");
        waitForPrinterList();
        QCOMPARE(listed(box), installed);
        QCOMPARE(box->currentIndex(), shown);
        if (shown < 0) {
            QCOMPARE(box->placeholderText(), QStringLiteral("Please Select Printer"));
            QVERIFY(box->currentText().isEmpty());
        } else {
            // clang-format on
            QCOMPARE(box->currentText(), defaultName);
        }
    }

    void theDefaultPrinterPrintsUntilEnterChoosesAnother() {
        MessageAnswerer answerer;
        openScreen("Squint");
        QWidget* print = openPrintFor("Squint");
        auto* box = control<QComboBox>(print, "cboPrinterList");
        box->setCurrentIndex(box->findText("Ward"));  // chosen in the box, Enter not pressed
        click(control<QPushButton>(print, "Command2"));
        click(control<QPushButton>(print, "Command1"));
        click(control<QPushButton>(print, "Command2"));
        QCOMPARE(printers(), (QStringList{"Office", "Ward"}));
        // The choice outlives the print screen: the next one shows it and prints on it.
        click(control<QPushButton>(print, "Command4"));
        flushDeletes();
        QVERIFY(Navigator::instance().find("Print_01") == nullptr);
        print = openPrintFor("Squint");
        QCOMPARE(control<QComboBox>(print, "cboPrinterList")->currentText(), QStringLiteral("Ward"));
        click(control<QPushButton>(print, "Command2"));
        QCOMPARE(printers(), (QStringList{"Office", "Ward", "Ward"}));
        QVERIFY(answerer.texts().isEmpty());
    }

    void selectPrinterTakesOnlyAnInstalledDeviceName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("installed") << "Ward" << true;
        QTest::newRow("opening text") << "Please Select Printer" << false;
        QTest::newRow("other capitals") << "ward" << false;
        QTest::newRow("trailing blank") << "Ward " << false;
        QTest::newRow("empty") << "" << false;
    }
    void selectPrinterTakesOnlyAnInstalledDeviceName() {
        QFETCH(QString, name);
        QFETCH(bool, found);
        MessageAnswerer answerer;
        auto* print = qobject_cast<ocu::PrintScreen*>(openScreen("Print_01"));
        QVERIFY(print != nullptr);
        QCOMPARE(print->SelectPrinter(name), found);
        QCOMPARE(ocu::PrintService::instance().currentPrinter(), found ? name : QStringLiteral("Office"));
        QVERIFY(answerer.texts().isEmpty());
    }

    void enterOnTheOpeningTextChangesNothing() {
        MessageAnswerer answerer;
        usePrinters({"Office", "Ward"}, "Gone");
        QWidget* print = openPrintFor("Squint");
        click(control<QPushButton>(print, "Command1"));
        QCOMPARE(ocu::PrintService::instance().currentPrinter(), QStringLiteral("Gone"));
        QVERIFY(answerer.texts().isEmpty());
    }

    void printsTheRequestedScreenAsItStands_data() {
        QTest::addColumn<QString>("screen");
        for (const char* name : kPrintable) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void printsTheRequestedScreenAsItStands() {
        QFETCH(QString, screen);
        MessageAnswerer answerer;
        QWidget* printed = openScreen(qPrintable(screen));
        control<QLabel>(printed, "Label1")->setText(QStringLiteral("Deviation 40 PD"));
        const QImage before = printed->grab().toImage();
        QWidget* print = openPrintFor(screen);
        QCOMPARE(control<QLabel>(print, "Label3")->text(), screen);
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(bench_->jobs.size(), 1);
        const PrinterBench::Job& job = bench_->jobs.first();
        QCOMPARE(job.printer, QStringLiteral("Office"));
        QCOMPARE(job.screen, screen);
        // One page, turned for the wide screen, holding the screen's image at
        // its proportions, filling the printable width or height.
        QVERIFY(job.page.width() > job.page.height());
        const QRect inked = inkedArea(job.page);
        QVERIFY(!inked.isEmpty());
        QVERIFY(qAbs(double(inked.width()) / inked.height() - 800.0 / 560.0) < 0.02);
        QVERIFY(inked.width() > job.page.width() * 0.8 || inked.height() > job.page.height() * 0.8);
        // The banner colour at its corner of the page, and the screen untouched.
        QCOMPARE(job.page.pixelColor(inked.right() - 2, inked.top() + 2),
                 printed->palette().color(QPalette::Highlight));
        QCOMPARE(printed->grab().toImage(), before);
        QCOMPARE(control<QLabel>(printed, "Label1")->text(), QStringLiteral("Deviation 40 PD"));
        QVERIFY(Navigator::instance().find("Print_01") == print && print->isVisible());
        // Said in a line of its own, not in a box to dismiss.
        const QString outcome = control<QLabel>(print, "lblOutcome")->text();
        QVERIFY2(outcome.startsWith(QStringLiteral("Handed to the printer Office at ")), qPrintable(outcome));
        QVERIFY(
            QTime::fromString(outcome.section(QLatin1Char(' '), -1).chopped(1), QStringLiteral("HH:mm:ss")).isValid());
    }

    void aHiddenScreenIsPrintedAndStaysHidden() {
        MessageAnswerer answerer;
        openScreen("Esotropia");
        Navigator::instance().hide("Esotropia");
        click(control<QPushButton>(openPrintFor("Esotropia"), "Command2"));
        QCOMPARE(bench_->jobs.size(), 1);
        QVERIFY(!inkedArea(bench_->jobs.first().page).isEmpty());
        QVERIFY(!Navigator::instance().find("Esotropia")->isVisible());
    }

    void anotherRequestPrintsNothing_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("empty") << "";
        QTest::newRow("home") << "SBoard";
        QTest::newRow("other capitals") << "squint";
        QTest::newRow("trailing blank") << "Squint ";
    }
    void anotherRequestPrintsNothing() {
        QFETCH(QString, request);
        MessageAnswerer answerer;
        openScreen("SBoard");
        openScreen("Squint");
        QWidget* print = openPrintFor(request);
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(bench_->jobs.isEmpty());
        QVERIFY(answerer.texts().isEmpty());
    }

    void aClosedScreenIsNotPrintedAndTheUserIsTold() {
        MessageAnswerer answerer;
        openScreen("Exotropia");
        QWidget* print = openPrintFor("Exotropia");
        Navigator::instance().close("Exotropia");
        flushDeletes();
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(bench_->jobs.isEmpty());
        QCOMPARE(answerer.texts(), QStringList{" The Exotropia screen has been closed, so there is nothing to print. "
                                               "Please open it again and press its Print button. "});
        QCOMPARE(answerer.titles(), QStringList{"Ocuvance"});
    }

    void aPageThatIsNotPrintedIsReported_data() {
        QTest::addColumn<QStringList>("installedAtPrint");
        QTest::addColumn<QStringList>("refusing");
        QTest::addColumn<QString>("message");
        QTest::newRow("printer removed") << QStringList{"Ward"} << QStringList{}
                                         << " The printer Office is no longer installed. The page was not printed. ";
        QTest::newRow("job refused") << QStringList{"Office", "Ward"} << QStringList{"Office"}
                                     << " The printer Office did not accept the page. The page was not printed. ";
    }
    void aPageThatIsNotPrintedIsReported() {
        QFETCH(QStringList, installedAtPrint);
        QFETCH(QStringList, refusing);
        QFETCH(QString, message);
        MessageAnswerer answerer;
        openScreen("Squint");
        QWidget* print = openPrintFor("Squint");
        bench_->installed = installedAtPrint;
        bench_->refusing = refusing;
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(bench_->jobs.isEmpty());
        QCOMPARE(answerer.texts(), QStringList{message});
        QVERIFY(control<QLabel>(print, "lblOutcome")->text().isEmpty());
        // Another printer still prints.
        answerer.clear();
        QVERIFY(qobject_cast<ocu::PrintScreen*>(print)->SelectPrinter("Ward"));
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(printers(), QStringList{"Ward"});
    }

    void withNoPrinterNothingIsPrintedAndTheUserIsTold() {
        MessageAnswerer answerer;
        usePrinters({}, "");
        openScreen("Squint");
        click(control<QPushButton>(openPrintFor("Squint"), "Command2"));
        QVERIFY(bench_->jobs.isEmpty());
        QCOMPARE(answerer.texts(), QStringList{" No printer is chosen. Please select a printer and press Enter. "
                                               "The page was not printed. "});
    }

    void anotherPrintButtonOverwritesTheRequestAndKeepsTheChoice() {
        MessageAnswerer answerer;
        openScreen("Squint");
        openScreen("Esotropia");
        QWidget* print = openPrintFor("Squint");
        auto* box = control<QComboBox>(print, "cboPrinterList");
        box->setCurrentIndex(box->findText("Ward"));
        click(control<QPushButton>(print, "Command1"));
        QCOMPARE(openPrintFor("Esotropia"), print);
        QCOMPARE(control<QLabel>(print, "Label3")->text(), QStringLiteral("Esotropia"));
        QCOMPARE(box->currentText(), QStringLiteral("Ward"));
        click(control<QPushButton>(print, "Command2"));
        QCOMPARE(bench_->jobs.size(), 1);
        QCOMPARE(bench_->jobs.first().screen, QStringLiteral("Esotropia"));
        QCOMPARE(bench_->jobs.first().printer, QStringLiteral("Ward"));
    }

    void cancelAndCloseCloseThePrintScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "Command3";
        QTest::newRow("Close") << "Command4";
    }
    void cancelAndCloseCloseThePrintScreen() {
        QFETCH(QString, button);
        MessageAnswerer answerer;
        openScreen("Squint");
        QWidget* print = openPrintFor("Squint");
        click(control<QPushButton>(print, qPrintable(button)));
        flushDeletes();
        QVERIFY(Navigator::instance().find("Print_01") == nullptr);
        QVERIFY(Navigator::instance().find("Squint") != nullptr);
        QVERIFY(bench_->jobs.isEmpty());
        // Built afresh next time, with an empty request until a screen writes one.
        QVERIFY(control<QLabel>(openScreen("Print_01"), "Label3")->text().isEmpty());
    }

    // The print system may take long to answer: the screen shows, paints
    // and takes input while the printers are asked, on another thread, and
    // the list fills in when the answer comes.
    void theScreenShowsAndTakesInputWhileThePrintersAreAsked() {
        MessageAnswerer answerer;
        const auto gate = useSlowPrinters({"Office", "Ward", "Theatre"}, "Ward");
        const auto release = qScopeGuard([gate] { gate->release(); });
        PaintCounter boxPaints(QStringLiteral("cboPrinterList"));
        QWidget* print = printScreenAskingThrough(gate);
        QCOMPARE(gate->held(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(print));
        QTRY_VERIFY(boxPaints.paints() > 0);
        auto* list = control<QComboBox>(print, "cboPrinterList");
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->placeholderText(), QStringLiteral("Please Select Printer"));
        // Input is taken meanwhile; Enter on the empty box asks nothing and changes nothing.
        auto* summary = control<QCheckBox>(print, "chkPlanSummary");
        click(summary);
        QVERIFY(summary->isChecked());
        click(control<QPushButton>(print, "Command1"));
        QCOMPARE(gate->held(), 1);
        QCOMPARE(gate->listAskedFrom().size(), 1);
        QVERIFY(gate->listAskedFrom().first() != QThread::currentThread());

        gate->release();
        QTRY_COMPARE(listed(list), (QStringList{"Office", "Ward", "Theatre"}));
        QCOMPARE(list->currentIndex(), 1);
        QVERIFY(!gate->gaveUp());
        QCOMPARE(ocu::PrintService::instance().currentPrinter(), QStringLiteral("Ward"));
        QVERIFY(answerer.texts().isEmpty());
    }

    // A screen closed before its list comes is not touched by the answer; the
    // next print screen gets a list of its own, once.
    void aScreenClosedWhileThePrintersAreAskedIsLeftAlone() {
        MessageAnswerer answerer;
        const auto gate = useSlowPrinters({"Office", "Ward"}, "Office");
        const auto release = qScopeGuard([gate] { gate->release(); });
        QWidget* print = printScreenAskingThrough(gate);
        QCOMPARE(gate->held(), 1);
        click(control<QPushButton>(print, "Command3"));
        flushDeletes();
        QVERIFY(Navigator::instance().find("Print_01") == nullptr);

        print = requestPrintOf("Squint");
        QVERIFY(print != nullptr);
        gate->release();
        waitForPrinterList();
        auto* list = control<QComboBox>(print, "cboPrinterList");
        QCOMPARE(listed(list), (QStringList{"Office", "Ward"}));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(gate->listAskedFrom().size(), 2);
        QVERIFY(!gate->gaveUp());
        QVERIFY(answerer.texts().isEmpty());
        // Closed again before anything is asked of it, and the run goes on.
        click(control<QPushButton>(print, "Command4"));
        flushDeletes();
        QVERIFY(Navigator::instance().find("Print_01") == nullptr);
        QVERIFY(Navigator::instance().find("Squint") != nullptr);
    }

    // "Print" pressed before the list has come prints on the current
    // printer, once the print system has answered the list: the two calls
    // never run at once.
    void printingWaitsForTheListInFlight() {
        MessageAnswerer answerer;
        const auto gate = useSlowPrinters({"Office", "Ward"}, "Office");
        const auto release = qScopeGuard([gate] { gate->release(); });
        QWidget* print = printScreenAskingThrough(gate);
        QCOMPARE(gate->held(), 1);
        const std::jthread releaser = releasedSoon(gate);
        click(control<QPushButton>(print, "Command2"));
        QCOMPARE(printers(), QStringList{"Office"});
        QCOMPARE(gate->mostAtOnce(), 1);
        QVERIFY(!gate->gaveUp());
        QVERIFY(answerer.texts().isEmpty());
        QTRY_COMPARE(listed(control<QComboBox>(print, "cboPrinterList")), (QStringList{"Office", "Ward"}));
    }

    // The program leaves its event loop before it takes the application
    // down: by then no query is left running into the print system.
    void leavingTheEventLoopWaitsForTheListInFlight() {
        const auto gate = useSlowPrinters({"Office"}, "Office");
        const auto release = qScopeGuard([gate] { gate->release(); });
        (void)printScreenAskingThrough(gate);
        QCOMPARE(gate->held(), 1);
        const std::jthread releaser = releasedSoon(gate);
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCOMPARE(gate->held(), 0);
        QVERIFY(!gate->gaveUp());
    }

private:
    void usePrinters(const QStringList& installed, const QString& defaultName) {
        bench_ = std::make_shared<PrinterBench>();
        bench_->installed = installed;
        bench_->defaultName = defaultName;
        ocu::PrintService::instance().usePrinters(std::make_unique<StandInPrinters>(bench_));
    }
    // The print screen as a Print button shows it, its printer list on the way.
    static QWidget* requestPrintOf(const QString& screen) {
        ocu::requestPrint(screen);
        QWidget* print = Navigator::instance().find("Print_01");
        if (print == nullptr) qFatal("the print screen did not open");
        (void)QTest::qWaitForWindowActive(print);
        return print;
    }
    // The same once its list has come.
    static QWidget* openPrintFor(const QString& screen) {
        QWidget* print = requestPrintOf(screen);
        waitForPrinterList();
        return print;
    }
    static QStringList listed(const QComboBox* box) {
        QStringList names;
        for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
        return names;
    }
    // Squint's Print button pressed, and the print screen shown while its
    // list is held at the gate.
    static QWidget* printScreenAskingThrough(const std::shared_ptr<PrinterGate>& gate) {
        openScreen("Squint");
        QWidget* print = requestPrintOf("Squint");
        (void)QTest::qWaitFor([&gate] { return gate->held() == 1; });
        return print;
    }
    // Lets the list go from another thread a moment after the test has gone
    // on to its next step, which is under way, and waiting where it waits, by
    // then.
    [[nodiscard]] static std::jthread releasedSoon(const std::shared_ptr<PrinterGate>& gate) {
        return std::jthread([gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            gate->release();
        });
    }
    // Printers that keep the list until the test lets it go; released again
    // at the end of the test, whatever happens.
    std::shared_ptr<PrinterGate> useSlowPrinters(const QStringList& installed, const QString& defaultName) {
        bench_ = std::make_shared<PrinterBench>();
        bench_->installed = installed;
        bench_->defaultName = defaultName;
        auto gate = std::make_shared<PrinterGate>();
        ocu::PrintService::instance().usePrinters(std::make_unique<SlowPrinters>(bench_, gate));
        return gate;
    }
    QStringList printers() const {
        QStringList names;
        for (const auto& job : bench_->jobs) names << job.printer;
        return names;
    }
    std::shared_ptr<PrinterBench> bench_;
};

QTEST_MAIN(PrintScreenTest)
#include "printscreen_test.moc"
