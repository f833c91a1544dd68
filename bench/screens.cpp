// Opening every screen from its button, beside the same .ui made into a
// window by uic's setupUi alone.
//
// A screen open is timed from the press of the button that opens it (on the
// screen a surgeon opens it from) until its window is exposed and painted.
// The screen is then closed and destroyed outside the timing, so the next
// open builds it afresh.
//
// Its baseline is the screen's own form: a QWidget given the generated
// setupUi of the same .ui file, then the texts the screen shows once open
// (the terms, the guidelines, the credit line, a date, a drop-down's list),
// the same controls hidden and the same window size, then shown and painted
// the same way. What the baseline lacks is what Ocuvance adds: the frame
// (banner, side strips, credit line), the colours, the millimetre places,
// the eye-column headings, the reactions connected, and the navigator.
//
// Rounds are interleaved in one process, Ocuvance and its baseline in
// turn, the first of the pair alternating; each figure is the median of the
// rounds, the ratio the median of the rounds' ratios.
//
// Asking CUPS for the printers, which opening the print screen does, is
// measured on its own.

#include <QApplication>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <memory>
#include <vector>

#include "exposed.h"
#include "look.h"
#include "screenregistry.h"
#include "shell/controls.h"
#include "shell/navigator.h"
#include "stats.h"
#include "ui_about.h"
#include "ui_aca.h"
#include "ui_avpatterns.h"
#include "ui_brown.h"
#include "ui_drs.h"
#include "ui_dvd.h"
#include "ui_esoworkup.h"
#include "ui_exoworkup.h"
#include "ui_guidelines.h"
#include "ui_knappclassification.h"
#include "ui_movements.h"
#include "ui_paralyticmenu.h"
#include "ui_paralyticworkup.h"
#include "ui_printscreen.h"
#include "ui_sixthnervemanagement.h"
#include "ui_squint.h"
#include "ui_superiorobliquemanagement.h"
#include "ui_switchboard.h"
#include "ui_terms.h"
#include "ui_thirdnervemanagement.h"
#include "ui_threesteptest.h"
#include "ui_welcome.h"

namespace {

using bench::Clock;
using bench::msSince;

constexpr double kOpenRatio = 1.5;
constexpr double kMeanRatio = 1.15;

ocu::Navigator& screens() { return ocu::Navigator::instance(); }

template <class Form>
QWidget* bareForm() {
    auto* window = new QWidget;
    Form form;
    form.setupUi(window);
    return window;
}

void finishEsoWorkup();

// Each screen, where a surgeon opens it from, and its form. The welcome
// screen has no button: the run opens it. The calculator is opened by "GoTo
// Squint Calculator" on a finished eso work-up.
struct Screen {
    const char* name;
    const char* from;
    const char* button;
    QWidget* (*form)();
    void (*prepare)() = nullptr;  // makes the screen the button is on ready, instead of only opening it
};
// clang-format off
const Screen kScreens[] = {
    {"Form_PD", nullptr, nullptr, bareForm<Ui::Welcome>},
    {"Terms", "Form_PD", "Command1", bareForm<Ui::Terms>},
    {"SBoard", "Terms", "Command1", bareForm<Ui::Switchboard>},
    {"Esotropia", "SBoard", "Command1", bareForm<Ui::EsoWorkup>},
    {"Exotropia", "SBoard", "Command2", bareForm<Ui::ExoWorkup>},
    {"SB_Manage", "SBoard", "Command9", bareForm<Ui::ParalyticMenu>},
    {"Brown", "SBoard", "Command10", bareForm<Ui::Brown>},
    {"Form_AVP", "SBoard", "Command7", bareForm<Ui::AvPatterns>},
    {"Parks", "SBoard", "Command6", bareForm<Ui::ThreeStepTest>},
    {"ACA", "SBoard", "Command8", bareForm<Ui::Aca>},
    {"Knapp", "SBoard", "Command11", bareForm<Ui::KnappClassification>},
    {"Mov", "SBoard", "Command3", bareForm<Ui::Movements>},
    {"AbtAuthor", "SBoard", "Command5", bareForm<Ui::About>},
    {"Paralytic", "SB_Manage", "Command6", bareForm<Ui::ParalyticWorkup>},
    {"Third_man", "SB_Manage", "Command1", bareForm<Ui::ThirdNerveManagement>},
    {"SQman", "SB_Manage", "Command2", bareForm<Ui::SuperiorObliqueManagement>},
    {"Sixth_man", "SB_Manage", "Command3", bareForm<Ui::SixthNerveManagement>},
    {"Inst_Eso", "Esotropia", "Command6", bareForm<Ui::Guidelines>},
    {"DVD", "Esotropia", "Command9", bareForm<Ui::DVD>},
    {"Print_01", "Esotropia", "Command3", bareForm<Ui::PrintScreen>},
    {"Inst_Exo", "Exotropia", "Command5", bareForm<Ui::Guidelines>},
    {"DRS", "Brown", "Command6", bareForm<Ui::DRS>},
    {"Squint", "Esotropia", "Command4", bareForm<Ui::Squint>, finishEsoWorkup},
};
// clang-format on
constexpr int kScreenCount = int(std::size(kScreens));

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Closes every screen that was not open before.
void restore(const QStringList& before) {
    for (const QString& name : screens().openScreens()) {
        if (!before.contains(name)) screens().close(name);
    }
    flushDeletes();
}

template <class T>
T* control(const char* screen, const char* name) {
    QWidget* window = screens().find(QLatin1String(screen));
    T* found = window != nullptr ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (found == nullptr) qFatal("%s has no control %s", screen, name);
    return found;
}

// A finished eso work-up: patient, onset, fixation, deviations, Enter, the
// oblique answer and the first surgical option, as the road test fills it.
void finishEsoWorkup() {
    waitUntilPainted(screens().open(QStringLiteral("Esotropia")));
    const char* boxes[][2] = {{"Text2", "Asha Rao"}, {"Text3", "6"},        {"Text4", "F"},
                              {"Text5", "R-77"},     {"Text7", "Dr Mehta"}, {"Text11", "City Eye Clinic"},
                              {"D", "35"},           {"N", "35"},           {"N3", "20"},
                              {"UP", "30"},          {"DN", "35"}};
    for (const auto& [name, text] : boxes) control<QLineEdit>("Esotropia", name)->setText(QLatin1String(text));
    for (const char* option : {"Option4", "Option1"}) ocu::select(control<QRadioButton>("Esotropia", option));
    ocu::press(control<QPushButton>("Esotropia", "Command2"));
    for (const char* option : {"Option8", "Option12"}) ocu::select(control<QRadioButton>("Esotropia", option));
    waitUntilPainted(screens().find(QStringLiteral("Esotropia")));
}

// The screen the button is on, as it stands before the press.
void prepareOpener(const Screen& screen) {
    if (screen.prepare != nullptr) {
        screen.prepare();
    } else if (screen.from != nullptr) {
        waitUntilPainted(screens().open(QLatin1String(screen.from)));
    }
}

// What Ocuvance's open leaves as it was: the screen's look, and whether the
// screen it was opened from is still shown.
struct Outcome {
    bench::Look look;
    bool openerHidden = false;
};

// Ocuvance: the press, until the screen is painted. Takes down what the open
// left when asked.
double openScreen(const Screen& screen, Outcome* outcome = nullptr) {
    const QStringList before = screens().openScreens();
    prepareOpener(screen);
    const auto start = Clock::now();
    QWidget* opened = nullptr;
    if (screen.from == nullptr) {
        opened = screens().open(QLatin1String(screen.name));
    } else {
        ocu::press(control<QPushButton>(screen.from, screen.button));
        opened = screens().find(QLatin1String(screen.name));
    }
    if (opened == nullptr) qFatal("%s did not open", screen.name);
    waitUntilPainted(opened);
    const double ms = msSince(start);
    if (outcome != nullptr) {
        outcome->look = bench::lookOf(opened);
        const QWidget* opener = screen.from != nullptr ? screens().find(QLatin1String(screen.from)) : nullptr;
        outcome->openerHidden = screen.from != nullptr && (opener == nullptr || !opener->isVisible());
    }
    restore(before);
    return ms;
}

// The baseline: the form made, dressed as the screen looks, shown and painted,
// from the same screen as Ocuvance opens it, which is hidden when Ocuvance's
// open hides or closes it.
double openForm(const Screen& screen, const Outcome& outcome) {
    const QStringList before = screens().openScreens();
    prepareOpener(screen);
    const auto start = Clock::now();
    std::unique_ptr<QWidget> window(screen.form());
    bench::dress(window.get(), outcome.look);
    window->show();
    if (outcome.openerHidden) screens().find(QLatin1String(screen.from))->hide();
    waitUntilPainted(window.get());
    const double ms = msSince(start);
    window.reset();
    restore(before);
    return ms;
}

// What opening the print screen asks of CUPS each time it opens.
double askForPrinters() {
    const auto start = Clock::now();
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    const double ms = msSince(start);
    (void)printers;
    return ms;
}

int rounds() {
    const char* asked = std::getenv("BENCH_ROUNDS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 41;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ocu::registerAllScreens();

    // One open of each, untimed: caches filled for both alike, what the
    // opens leave taken down.
    std::vector<Outcome> outcomes(kScreenCount);
    for (int i = 0; i < kScreenCount; ++i) {
        openScreen(kScreens[i], &outcomes[i]);
        openForm(kScreens[i], outcomes[i]);
    }

    std::vector<std::vector<double>> ocuvance(kScreenCount), forms(kScreenCount);
    std::vector<double> printerQueries;
    for (int round = 0; round < rounds(); ++round) {
        for (int i = 0; i < kScreenCount; ++i) {
            if (round % 2 == 0) {
                ocuvance[i].push_back(openScreen(kScreens[i]));
                forms[i].push_back(openForm(kScreens[i], outcomes[i]));
            } else {
                forms[i].push_back(openForm(kScreens[i], outcomes[i]));
                ocuvance[i].push_back(openScreen(kScreens[i]));
            }
        }
        printerQueries.push_back(askForPrinters());
    }

    // A screen's ratio is the median of its rounds' ratios: each round's pair
    // ran back to back, so a burst of load on the shared machine weighs on
    // both sides of a pair alike.
    std::vector<double> ratios;
    int worst = 0;
    for (int i = 0; i < kScreenCount; ++i) {
        const double base = bench::median(forms[i]);
        const double ours = bench::median(ocuvance[i]);
        std::vector<double> pairs;
        for (std::size_t r = 0; r < forms[i].size(); ++r) pairs.push_back(ocuvance[i][r] / forms[i][r]);
        ratios.push_back(bench::median(pairs));
        if (ratios[i] > ratios[worst]) worst = i;
        bench::row(std::string("open `") + kScreens[i].name + "`", "its form by setupUi", bench::ms(base), "Ocuvance",
                   bench::ms(ours), bench::ratio(ratios[i], ratios[i] <= kOpenRatio));
    }
    const double mean = bench::geometricMean(ratios);
    bench::row("open, geometric mean of the 23 ratios", "", "", "", "", bench::ratio(mean, mean <= kMeanRatio));
    bench::row(std::string("open, worst ratio (`") + kScreens[worst].name + "`)", "", "", "", "",
               bench::ratio(ratios[worst], ratios[worst] <= kOpenRatio));
    const int printers = int(QPrinterInfo::availablePrinterNames().size());
    bench::row(
        "asking CUPS for the printers (each open of `Print_01`; queues installed: " + std::to_string(printers) + ")",
        "", "", "Qt's CUPS query", bench::ms(bench::median(printerQueries)), "measured only");
    return 0;
}
