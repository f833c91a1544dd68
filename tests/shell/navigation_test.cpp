// The start-up sequence, Home and the screen operations, driven as a user would.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "shell/controls.h"
#include "shell/navigator.h"
#include "shell/screenframe.h"
#include "shell/texts.h"
#include "support/screentest.h"

using namespace ocutest;
using ocu::Navigator;

// Each test drives screens through the one Navigator instance, so screens left open by one test
// would be seen by the next unless cleanup closes them.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    // registerScreens guards itself with a static flag, so calling it again in another test binary
    // or slot registers nothing twice.
    void initTestCase() { registerScreens(); }
    // Runs after every test function and every data row. It closes each open screen and delivers
    // the deferred deletes, so the next row finds no screen still open and opens fresh ones.
    void cleanup() { closeAllScreens(); }

    void acceptingTheTermsLeadsHome() {
        QWidget* welcome = openScreen("Form_PD");
        QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome to the Ocuvance Software"));
        // Start on the welcome screen opens Terms. The welcome screen is deleted later, so
        // flushDeletes is needed before openScreens can list only Terms.
        click(control<QPushButton>(welcome, "Command1"));
        flushDeletes();
        Navigator& screens = Navigator::instance();
        QCOMPARE(screens.openScreens(), QStringList{"Terms"});
        QWidget* terms = screens.find("Terms");
        // The I Accept option is the one checked when Terms opens, which is why pressing OK at
        // once accepts.
        QVERIFY(control<QRadioButton>(terms, "Option1")->isChecked());
        QCOMPARE(control<QRadioButton>(terms, "Option1")->text(), QStringLiteral(" I Accept"));
        QCOMPARE(control<QGroupBox>(terms, "Frame1")->title(), QStringLiteral("Terms and condition"));
        QCOMPARE(control<QPlainTextEdit>(terms, "Text1")->toPlainText(), ocu::joinLines(ocu::kTermsText));
        // The spy is made before the click so that a runEnded emitted during the click is counted.
        QSignalSpy ended(&screens, &Navigator::runEnded);
        click(control<QPushButton>(terms, "Command1"));
        // Accepting does not end the run. The switchboard is shown and Terms is only hidden: find
        // still returns it, so it stays among the open screens.
        QCOMPARE(ended.count(), 0);
        QVERIFY(screens.find("SBoard") != nullptr && screens.find("SBoard")->isVisible());
        QVERIFY(screens.find("Terms") != nullptr && !screens.find("Terms")->isVisible());
    }

    void refusingTheTermsEndsTheRunWithoutAMessage() {
        // The answerer is made before anything can show a message box; its timer records any box
        // it answers, so empty texts prove refusing showed none.
        MessageAnswerer answerer;
        QWidget* terms = openScreen("Terms");
        // click aims at the round indicator of an option button, so this checks Option2 as a user
        // would.
        click(control<QRadioButton>(terms, "Option2"));
        QSignalSpy ended(&Navigator::instance(), &Navigator::runEnded);
        click(control<QPushButton>(terms, "Command1"));
        QCOMPARE(ended.count(), 1);
        QVERIFY(Navigator::instance().openScreens().isEmpty());
        QVERIFY(answerer.texts().isEmpty());
    }

    void bothQuitButtonsEndTheRun_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("terms") << "Terms"
                               << "Command2"
                               << "Quit";
        // The captions differ by a trailing space, and the comparison is exact.
        QTest::newRow("home") << "SBoard"
                              << "Command12"
                              << "Quit ";
    }
    void bothQuitButtonsEndTheRun() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        // The switchboard is opened first so that in the terms row two screens are open; Quit must
        // close both, not only the one it sits on.
        openScreen("SBoard");
        QWidget* shown = openScreen(qPrintable(screen));
        auto* quit = control<QPushButton>(shown, qPrintable(button));
        QCOMPARE(quit->text(), caption);
        QSignalSpy ended(&Navigator::instance(), &Navigator::runEnded);
        click(quit);
        flushDeletes();
        QCOMPARE(ended.count(), 1);
        QVERIFY(Navigator::instance().openScreens().isEmpty());
        // Checks every top-level widget, not just those the Navigator lists, so a window hidden
        // but left showing elsewhere would still fail here.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->isVisible(); }));
    }

    void openingAnOpenScreenKeepsWhatWasOnIt() {
        QWidget* terms = openScreen("Terms");
        click(control<QRadioButton>(terms, "Option2"));
        // Opening a screen that is already open returns the same widget, not a new one, so the
        // checked option survives.
        QCOMPARE(Navigator::instance().open("Terms"), terms);
        QVERIFY(control<QRadioButton>(terms, "Option2")->isChecked());
    }

    void closingDiscardsTheStateAndTheNextOpenIsFresh() {
        QWidget* terms = openScreen("Terms");
        click(control<QRadioButton>(terms, "Option2"));
        // close deletes the screen later; only after flushDeletes are both the Navigator entry and
        // the top-level window gone.
        Navigator::instance().close("Terms");
        flushDeletes();
        QVERIFY(Navigator::instance().find("Terms") == nullptr);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.cbegin(), windows.cend(), [](QWidget* w) { return w->objectName() == "Terms"; }),
                 0);
        QWidget* again = openScreen("Terms");
        // A new Terms widget starts with Option1 checked, so none of the earlier choice of Option2
        // survived the close.
        QVERIFY(control<QRadioButton>(again, "Option1")->isChecked());
    }

    void homeOpensTheSwitchboardAndClosesTheScreen() {
        QWidget* terms = openScreen("Terms");
        // home opens the switchboard and closes the screen it is given; after the deletes only
        // SBoard remains open.
        Navigator::instance().home(terms);
        flushDeletes();
        QCOMPARE(Navigator::instance().openScreens(), QStringList{"SBoard"});
    }

    void windowCaptions_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("welcome") << "Form_PD"
                                 << "Welcome to the Ocuvance Software";
        // Terms is expected to have an empty window title.
        QTest::newRow("terms") << "Terms"
                               << "";
        QTest::newRow("home") << "SBoard"
                              << "Ocuvance";
    }
    void windowCaptions() {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QCOMPARE(openScreen(qPrintable(screen))->windowTitle(), caption);
    }

    void switchboardShowsEveryFrameAndButton() {
        QWidget* home = openScreen("SBoard");
        // clang-format off
        const QList<QPair<const char*, const char*>> frames = {
            {"Frame1", "Concommitant (Non Paralytic)"}, {"Frame4", "Tutorials"},
            {"Frame2", "Non Concommitant "}, {"Frame3", ""},
            {"Frame5", "Please always press quit button to exit from Ocuvance"}};
        // Titles are compared exactly, so the empty title of Frame3 and the trailing space of
        // Frame2 are part of the check.
        for (const auto& [name, title] : frames) QCOMPARE(control<QGroupBox>(home, name)->title(), QString(title));
        const QList<QPair<const char*, const char*>> buttons = {
            {"Command1", "Eso Deviations"}, {"Command2", "Exo Deviations"}, {"Command9", "Paralytic"},
            {"Command10", "Restictive"}, {"Command7", "A V Patterns Calculator"},
            {"Command6", "Parks 3 Step Test"}, {"Command8", "AC/A Ratio Calculator"},
            {"Command11", "Knapp's Classification"}, {"Command3", "Ductions / Versions"},
            {"Command4", "Oblique Muscles Over Actions"}, {"Command5", "About Author"}};
        for (const auto& [name, caption] : buttons) {
            auto* button = control<QPushButton>(home, name);
            QCOMPARE(button->text(), QString(caption));
            // A button leads to its screen, or says it is not there yet; none crashes.
            if (!button->isEnabled()) QVERIFY(!button->toolTip().isEmpty());
            ocu::press(button);
        }
        // clang-format on
        QVERIFY(home->isVisible());
        // The grid: concomitant top left, tutorials top right, non-concomitant
        // bottom left, calculators bottom right, Quit strip below them all.
        auto pos = [home](const char* frame) { return control<QGroupBox>(home, frame)->geometry(); };
        // Same top and increasing left put Frame1 and Frame4 side by side on one row.
        QVERIFY(pos("Frame1").left() < pos("Frame4").left() && pos("Frame1").top() == pos("Frame4").top());
        QVERIFY(pos("Frame2").top() > pos("Frame1").bottom() && pos("Frame3").top() == pos("Frame2").top());
        QVERIFY(pos("Frame5").top() > pos("Frame3").bottom());
        // Being wider than the two upper frames together shows that the Quit strip spans both
        // columns.
        QVERIFY(pos("Frame5").width() > pos("Frame1").width() + pos("Frame4").width());
    }

    void everyFramedScreenWearsBannerStripsAndCreditLine() {
        QWidget* home = openScreen("SBoard");
        auto* banner = control<QLabel>(home, "Banner");
        QVERIFY(banner->text().startsWith("Ocuvance"));
        // The banner spans the window's full width.
        QCOMPARE(banner->width(), home->width());
        QCOMPARE(control<QLabel>(home, "CreditLine")->text(), ocu::creditLine());
        QCOMPARE(control<QLabel>(home, "LeftStrip")->x(), 0);
        // A rectangle's right() is x + width - 1, so this puts the right strip flush against the
        // window's right edge.
        QCOMPARE(control<QLabel>(home, "RightStrip")->geometry().right(), home->width() - 1);
        // The banner's colours are the system highlight colours as drawn.
        const QImage drawn = home->grab().toImage();
        // Sampled two pixels in from the top-right corner, a point the test expects the full-width
        // banner to cover.
        QCOMPARE(drawn.pixelColor(home->width() - 2, 2), home->palette().color(QPalette::Highlight));
    }

    void closingByTheWindowFrame_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("endsRun");
        QTest::newRow("welcome") << "Form_PD" << true;
        QTest::newRow("terms") << "Terms" << true;
        // Every row expects the run to end, yet the endsRun column lets a row that does not end
        // the run be added.
        QTest::newRow("home") << "SBoard" << true;
    }
    void closingByTheWindowFrame() {
        QFETCH(QString, screen);
        QFETCH(bool, endsRun);
        QWidget* shown = openScreen(qPrintable(screen));
        QSignalSpy ended(&Navigator::instance(), &Navigator::runEnded);
        shown->close();  // what the window frame's close button sends
        flushDeletes();
        QCOMPARE(ended.count(), endsRun ? 1 : 0);
        // After the deletes are flushed the closed screen is gone from the Navigator too.
        QVERIFY(Navigator::instance().find(screen) == nullptr);
    }

    // Calls the Navigator directly because the openScreen helper would abort the whole test on an
    // unregistered name.
    void aScreenThatIsNotRegisteredDoesNotOpen() { QVERIFY(Navigator::instance().open("NoSuchScreen") == nullptr); }

    void millimetresAreExactAtNinetySixPixelsPerInch() {
        QWidget box;
        ocu::placeMm(&box, 15.505, 39.987, 4.5, 4.5);
        // At 96 px per inch one millimetre is 96 / 25.4, about 3.7795 px: 15.505 mm gives 58.60
        // px, rounded to 59, and 39.987 mm gives 151.13, rounded to 151.
        QCOMPARE(box.pos(), QPoint(59, 151));  // 58.6 and 151.1 px
        // 4.5 mm gives 17.008 px, which rounds to 17.
        QCOMPARE(box.size(), QSize(17, 17));
        const QRectF mm = ocu::geometryMm(&box);
        // Recomputing from 59 px would give about 15.61 mm. The exact value back shows the
        // millimetres are kept beside the rounded pixels.
        QCOMPARE(mm.left(), 15.505);
        QCOMPARE(mm.top(), 39.987);
        ocu::setLeftMm(&box, 44.009);
        QCOMPARE(ocu::geometryMm(&box).left(), 44.009);
        QCOMPARE(ocu::geometryMm(&box).top(), 39.987);
        // 44.009 mm gives 166.33 px, which rounds to 166; the top keeps its exact 39.987.
        QCOMPARE(box.x(), 166);
    }

    // A form's designed millimetres are its control's until code places it:
    // read back exactly, with the pixels set from them where the form's differ.
    void aControlKeepsTheMillimetresItsFormDesigns() {
        QWidget screen;
        // 100 mm is 377.95 px, which rounds to 378, and 50 mm is 188.98 px, which rounds to 189.
        screen.setProperty("widthMm", 100.0);
        screen.setProperty("heightMm", 50.0);
        auto* atRounding = new QLabel(&screen);  // the form's pixels at the rounding, as the forms keep them
        atRounding->setGeometry(59, 151, 17, 17);
        atRounding->setProperty("leftMm", 15.505);
        atRounding->setProperty("topMm", 39.987);
        atRounding->setProperty("widthMm", 4.5);
        atRounding->setProperty("heightMm", 4.5);
        // Only leftMm is set: 10 mm is 37.8 px, which rounds to 38, so x moves from 0 to 38 while
        // the undesigned top and size keep their pixels.
        auto* elsewhere = new QLabel(&screen);  // pixels that disagree; only its left designed
        elsewhere->setGeometry(0, 0, 10, 10);
        elsewhere->setProperty("leftMm", 10.0);
        auto* undesigned = new QLabel(&screen);
        // A dynamic property that is not one of the millimetre names leaves the widget where its
        // pixels put it.
        undesigned->setProperty("odColumn", QStringLiteral("Text1"));  // a property of its own, but no place
        undesigned->setGeometry(5, 6, 7, 8);
        auto* plain = new QLabel(&screen);
        plain->setGeometry(1, 2, 3, 4);

        ocu::placeAsDesigned(&screen);
        QCOMPARE(screen.size(), QSize(378, 189));
        QCOMPARE(ocu::geometryMm(&screen).size(), QSizeF(100, 50));
        QCOMPARE(atRounding->geometry(), QRect(59, 151, 17, 17));
        QCOMPARE(ocu::geometryMm(atRounding), QRectF(15.505, 39.987, 4.5, 4.5));
        QCOMPARE(elsewhere->geometry(), QRect(38, 0, 10, 10));
        QCOMPARE(ocu::geometryMm(elsewhere).left(), 10.0);
        QCOMPARE(undesigned->geometry(), QRect(5, 6, 7, 8));
        QCOMPARE(plain->geometry(), QRect(1, 2, 3, 4));
        // Placed by code, the control keeps the new millimetres and its designed others.
        ocu::setTopMm(atRounding, 20.0);
        QCOMPARE(ocu::geometryMm(atRounding), QRectF(15.505, 20.0, 4.5, 4.5));
        QCOMPARE(atRounding->y(), 76);
    }

    void pressingAndSelectingFromCodeRunsTheReactionEvenWhenDisabled() {
        QWidget frame;
        auto* button = new QPushButton(&frame);
        auto* first = new QRadioButton(&frame);
        auto* second = new QRadioButton(&frame);
        int pressed = 0;
        int selected = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
        QObject::connect(second, &QRadioButton::clicked, [&] { ++selected; });
        button->setEnabled(false);
        second->setEnabled(false);
        second->hide();
        // first is selected beforehand so that selecting second has a checked sibling to uncheck.
        ocu::select(first);
        ocu::press(button);
        // second is disabled and hidden, yet select still checks it and fires its clicked reaction
        // once.
        ocu::select(second);
        QCOMPARE(pressed, 1);
        QCOMPARE(selected, 1);
        QVERIFY(second->isChecked() && !first->isChecked());
        // A user cannot uncheck the checked button of an auto-exclusive group by clicking it;
        // deselect leaves neither button checked.
        ocu::deselect(second);
        QVERIFY(!second->isChecked() && !first->isChecked());
    }

    void messageBoxIsTitledOcuvanceWithOneOk() {
        MessageAnswerer answerer;
        QWidget* home = openScreen("SBoard");
        // showMessage runs a modal box. The answerer's timer clicks its OK and records the text,
        // with its spaces kept verbatim, and the title.
        ocu::showMessage(home, " Please enter 0 to 90 for distance deviations ");
        QCOMPARE(answerer.texts(), QStringList{" Please enter 0 to 90 for distance deviations "});
        QCOMPARE(answerer.titles(), QStringList{"Ocuvance"});
    }

    void focusReactionsIgnoreMovesBetweenWindows() {
        QWidget* home = openScreen("SBoard");
        auto* box = new QLineEdit("25", home);
        box->setObjectName("Probe");
        box->show();
        int gained = 0;
        int lost = 0;
        // The focus-in reaction empties the box, so the text going from 25 to empty shows it ran
        // on the click.
        ocu::onFocusIn(box, [&] {
            ++gained;
            box->clear();
        });
        ocu::onFocusOut(box, [&] { ++lost; });
        click(box);
        QCOMPARE(gained, 1);
        QVERIFY(box->text().isEmpty());
        box->setText("30");
        // Made before showMessage, whose modal loop would otherwise wait for a user.
        MessageAnswerer answerer;
        ocu::showMessage(home, "probe");  // a message box takes the focus and gives it back
        // Focus leaving the window for the message box and coming back fires neither reaction, so
        // the typed 30 is not cleared.
        QCOMPARE(gained, 1);
        QCOMPARE(lost, 0);
        QCOMPARE(box->text(), QStringLiteral("30"));
        // A Tab within the window moves focus away from the box, which does count as losing it.
        pressTab(box);
        QCOMPARE(lost, 1);
    }
};

// Creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
