// The amount calculator driven as a user would: plan, check, re-plan; and
// driven from code as the work-up hand-offs drive it.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include "calculator/rules/controlnames.h"
#include "shell/boxes.h"
#include "shell/controls.h"
#include "shell/navigator.h"
#include "support/screentest.h"

using namespace ocutest;
using ocu::Navigator;

namespace {

// Parallel to kCells: the i-th box writes its amount into the i-th cell, and planAndCheck finds a
// box's cell by the box's index here.
const QStringList kBoxes = {"cmbLRrec_R", "cmbLRrec_L", "cmbMRres_R", "cmbMRres_L",
                            "cmbLRres_R", "cmbLRres_L", "cmbMRrec_R", "cmbMRrec_L"};
const QStringList kCells = {"C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
// The message text is compared character for character, so it must match the screen's text
// exactly.
const QString kConservative = QStringLiteral("Please manage consevatively");
// Left edges in millimetres of the OD and OS iris pictures at rest. A deviation d shifts an iris
// by d/7 mm from here.
constexpr double kRestOD = 33.302;
constexpr double kRestOS = 88.9;

// The control helper takes a C string, so QString names go through qPrintable.
QComboBox* box(QWidget* s, const QString& name) { return control<QComboBox>(s, qPrintable(name)); }
QLineEdit* text(QWidget* s, const char* name) { return control<QLineEdit>(s, name); }
QPushButton* button(QWidget* s, const char* name) { return control<QPushButton>(s, name); }
QRadioButton* option(QWidget* s, const char* name) { return control<QRadioButton>(s, name); }
// Left edge of the named widget in millimetres, the unit the rest positions and their shifts are
// given in.
double irisLeft(QWidget* s, const char* name) { return ocu::geometryMm(s->findChild<QWidget*>(name)).left(); }

// Picks an item of the drop-down list as a user does; the box keeps the
// focus until the user moves on.
void choose(QWidget* s, const QString& name, const QString& item) { pickFromList(box(s, name), item); }

// Samples the pixels the box actually painted rather than its palette, so a colour that was set
// but not drawn fails the check.
QColor drawnBackground(QComboBox* combo) {
    const QImage drawn = combo->grab().toImage();
    // Inside the box's text area, clear of its frame and of the shown text.
    QStyleOptionComboBox box;
    box.initFrom(combo);
    const QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo);
    // Two pixels in from the right of the edit field and at its vertical centre, a spot clear of
    // the current text.
    return drawn.pixelColor(area.right() - 2, area.center().y());
}

// Waits for the window to become active so that focus-dependent steps behave as they do for a
// user; a failed wait is ignored here and shows up later in the checks that need focus.
QWidget* openCalculator() {
    QWidget* s = openScreen("Squint");
    s->activateWindow();
    (void)QTest::qWaitForWindowActive(s);
    return s;
}

}  // namespace

class SquintTest : public QObject {
    Q_OBJECT
private slots:
    // Registers the screens once for the whole run.
    void initTestCase() { registerScreens(); }
    // Closes every screen after each test so that the next one starts from a fresh calculator.
    void cleanup() { closeAllScreens(); }

    void opensInItsDesignedState() {
        QWidget* s = openCalculator();
        QCOMPARE(s->windowTitle(), QStringLiteral("Ocuvance"));
        // Size checked in millimetres, so it does not depend on the screen's dpi.
        QCOMPARE(ocu::geometryMm(s).size(), QSizeF(226.8, 173.9));
        // clang-format off
        const QList<QPair<const char*, const char*>> prompts = {
            {"Text3", "Patient's name"}, {"Text7", "Reg N0"}, {"Text8", "Consultant"},
            {"Text2", "Age"}, {"Text6", "Sex"}, {"Text10", "Hospital"}};
        for (const auto& [name, prompt] : prompts) QCOMPARE(text(s, name)->text(), QString(prompt));
        QVERIFY(text(s, "Text4")->text().contains(QLatin1Char(':')));
        // The deviation, procedure and one other entry start empty.
        for (const char* name : {"Text1", "Text9", "Text11"}) QCOMPARE(text(s, name)->text(), QString());
        QCOMPARE(control<QLabel>(s, "Label5")->text(), QString());

        const QStringList lateral = {"0.0 mm", "4.0 mm", "4.5 mm", "5.0 mm", "5.5 mm",
                                     "6.0 mm", "6.5 mm", "7.0 mm", "7.5 mm", "8.0 mm"};
        const QStringList medial = {"0.0 mm", "3.0 mm", "3.5 mm", "4.0 mm", "4.5 mm", "5.0 mm", "5.5 mm", "6.0 mm"};
        // The decorative picture button that the working cells lie beneath.
        const QWidget* spot = s->findChild<QWidget*>("Command12");
        QCOMPARE(ocu::geometryMm(spot).size(), QSizeF(34.1, 13.0));
        for (int i = 0; i < kBoxes.size(); ++i) {
            QComboBox* combo = box(s, kBoxes[i]);
            QVERIFY(!combo->isEnabled());
            QCOMPARE(combo->currentText(), QString());
            QStringList items;
            for (int k = 0; k < combo->count(); ++k) items << combo->itemText(k);
            // Lateral-rectus boxes offer ten amounts and medial ones eight, each starting at 0.0
            // mm.
            QCOMPARE(items, kBoxes[i].startsWith("cmbLR") ? lateral : medial);
            QLineEdit* result = text(s, qPrintable(kCells[i]));
            // Each working cell starts out showing its own name as its text.
            QCOMPARE(result->text(), kCells[i]);
            // The working cells lie under the decorative picture button.
            QVERIFY(spot->geometry().contains(result->geometry()));
            // The button, not the cell, is found at the cell's centre, so the cell is fully
            // covered.
            QCOMPARE(spot->parentWidget()->childAt(result->geometry().center()), spot);
        }
        // clang-format on
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("CTotal"));
        // clang-format off
        const QList<QPair<const char*, const char*>> procedures = {
            {"Command1", "B/LRecession"}, {"Command11", "Re-Plan"}, {"Command2", " Recession   Resection"},
            {"Command3", "3 Or 4 Muscles "}, {"Command13", "B/L Resection"}};
        for (const auto& [name, caption] : procedures) {
            QCOMPARE(button(s, name)->text(), QString(caption));
            QVERIFY(button(s, name)->isEnabled() && button(s, name)->isVisible());
        }
        // clang-format on
        for (const char* name : {"ESO_OD", "ESO_OS", "EXO_OD", "EXO_OS", "Option1", "Option4", "Option13"}) {
            QVERIFY(!option(s, name)->isChecked());
            QVERIFY(option(s, name)->isEnabled());
        }
        QCOMPARE(control<QGroupBox>(s, "Frame6")->title(),
                 QStringLiteral("------OD-- Amount Calculator---OS          "));
        QCOMPARE(ocu::geometryMm(s->findChild<QWidget*>("Image1")), QRectF(4.233, 23.283, 123.31, 59.531));
        QCOMPARE(ocu::geometryMm(s->findChild<QWidget*>("Image2")), QRectF(kRestOD, 50.8, 11.906, 11.906));
        QCOMPARE(ocu::geometryMm(s->findChild<QWidget*>("Image3")), QRectF(kRestOS, 50.8, 11.906, 11.906));
        // The two Back buttons share one geometry.
        QCOMPARE(button(s, "Command6")->geometry(), button(s, "Command7")->geometry());
    }

    // Checking before anything is planned writes 0 as the total.
    void checkingRightAfterOpeningTotalsZero() {
        QWidget* s = openCalculator();
        click(button(s, "Showresult"));
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("0"));
    }

    // The plan-and-check loop: side, deviation, ENTER, procedure, doses, check.
    void planAndCheck_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("deviation");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("doses");  // box, item, expected cell text, ...
        QTest::addColumn<QString>("total");
        QTest::addColumn<double>("odAfter");
        QTest::addColumn<double>("osAfter");
        // Deviation 35 puts the OD iris 5 mm (35/7) from rest. Two 5.0 mm recessions give 17.5
        // each, 35 in all, which matches the deviation, so the iris returns to rest.
        QTest::newRow("matches: eso OD centred")
            << "ESO_OD"
            << "35"
            << "Command1" << QStringList{"cmbMRrec_R", "5.0 mm", "17.5", "cmbMRrec_L", "5.0 mm", "17.5"} << "35"
            << kRestOD << kRestOS;
        // Only 17.5 of 35 is corrected; the remaining 17.5 gives 2.5 mm, and 33.302 + 2.5 =
        // 35.802.
        QTest::newRow("under: eso OD short")
            << "ESO_OD"
            << "35"
            << "Command1" << QStringList{"cmbMRrec_R", "5.0 mm", "17.5"} << "17.5" << 35.802 << kRestOS;
        // 50 against 35 is 15 too much, so the OD iris ends 15/7 mm on the other side of rest.
        // Cell texts are compared as exact strings, including their trailing digits.
        QTest::newRow("over: eso OD past the centre")
            << "ESO_OD"
            << "35"
            << "Command1" << QStringList{"cmbMRrec_R", "6.0 mm", "25.00", "cmbMRrec_L", "6.0 mm", "25.0"} << "50"
            << kRestOD - 15.0 / 7 << kRestOS;
        // Exo OS 70 against a total of 75 leaves -5, which puts the OS iris 5/7 mm below rest.
        QTest::newRow("exo OS three or four muscles")
            << "EXO_OS"
            << "70"
            << "Command3" << QStringList{"cmbLRrec_R", "8.0 mm", "25.0", "cmbLRrec_L", "8.0 mm", "25.0",
                                         "cmbMRres_R", "4.0 mm", "12.5", "cmbMRres_L", "4.0 mm", "12.50"}
            << "75" << kRestOD << kRestOS - 5.0 / 7;
        // The leading space in the button name is trimmed away in planAndCheck. Eso OS 21 minus 15
        // leaves 6, and for this side the sign is -1, giving rest minus 6/7.
        QTest::newRow("eso OS recess-resect")
            << "ESO_OS"
            << "21"
            << " Command2" << QStringList{"cmbMRrec_L", "3.0 mm", "7.5", "cmbLRres_L", "4.5 mm", "7.5"} << "15"
            << kRestOD << kRestOS - 6.0 / 7;
        // 20 and 20 match the deviation of 40, so both irises end at rest.
        QTest::newRow("exo OD bilateral resection")
            << "EXO_OD"
            << "40"
            << "Command13" << QStringList{"cmbMRres_R", "5.5 mm", "20.0", "cmbMRres_L", "5.5 mm", "20"} << "40"
            << kRestOD << kRestOS;
    }
    void planAndCheck() {
        QFETCH(QString, side);
        QFETCH(QString, deviation);
        QFETCH(QString, procedure);
        QFETCH(QStringList, doses);
        QFETCH(QString, total);
        QFETCH(double, odAfter);
        QFETCH(double, osAfter);
        // Collects and answers any message box raised during the test, so no dialog blocks it.
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        click(option(s, qPrintable(side)));
        typeInto(text(s, "Text1"), deviation);
        click(button(s, "enter"));
        const double d = deviation.toDouble();
        const bool od = side.endsWith("OD");
        // +1 for eso OD or exo OS and -1 for the other two; e.g. ESO_OD 35 puts Image2 at 33.302 +
        // 5 = 38.302, and ESO_OS 21 puts Image3 at 88.9 - 3.
        const double sign = side.startsWith("ESO") == od ? 1 : -1;
        QCOMPARE(irisLeft(s, "Image2"), od ? kRestOD + sign * d / 7 : kRestOD);
        QCOMPARE(irisLeft(s, "Image3"), od ? kRestOS : kRestOS + sign * d / 7);

        click(button(s, qPrintable(procedure.trimmed())));
        // doses is read in triples: box name, item to choose, expected cell text.
        for (int i = 0; i < doses.size(); i += 3) {
            QVERIFY2(box(s, doses[i])->isEnabled(), qPrintable(doses[i]));
            choose(s, doses[i], doses[i + 1]);
        }
        click(button(s, "Showresult"));
        for (int i = 0; i < doses.size(); i += 3) {
            // A box's cell is found through its position in kBoxes.
            QCOMPARE(text(s, qPrintable(kCells[kBoxes.indexOf(doses[i])]))->text(), doses[i + 2]);
        }
        QCOMPARE(text(s, "CTotal")->text(), total);
        QCOMPARE(irisLeft(s, "Image2"), odAfter);
        QCOMPARE(irisLeft(s, "Image3"), osAfter);
    }

    void proceduresEnableAndColourTheirBoxes_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("dosed");
        QTest::addColumn<QString>("disabledAfter");
        QTest::newRow("exo OS recess-resect") << "EXO_OS"
                                              << "Command2" << QStringList{"cmbLRrec_L", "cmbMRres_L"} << "Command1";
        QTest::newRow("eso OD recess-resect") << "ESO_OD"
                                              << "Command2" << QStringList{"cmbMRrec_R", "cmbLRres_R"} << "Command1";
        QTest::newRow("eso B/L recession") << "ESO_OS"
                                           << "Command1" << QStringList{"cmbMRrec_R", "cmbMRrec_L"} << "Command2";
        QTest::newRow("exo 3 or 4") << "EXO_OD"
                                    << "Command3" << QStringList{"cmbLRrec_R", "cmbLRrec_L", "cmbMRres_R", "cmbMRres_L"}
                                    << "Command1";
        QTest::newRow("eso B/L resection") << "ESO_OD"
                                           << "Command13" << QStringList{"cmbLRres_R", "cmbLRres_L"} << "";
    }
    void proceduresEnableAndColourTheirBoxes() {
        QFETCH(QString, side);
        QFETCH(QString, procedure);
        QFETCH(QStringList, dosed);
        QFETCH(QString, disabledAfter);
        QWidget* s = openCalculator();
        // The colour of a box no procedure has touched, taken before any click.
        const QColor ordinary = drawnBackground(box(s, "cmbLRrec_R"));
        click(option(s, qPrintable(side)));
        click(button(s, qPrintable(procedure)));
        for (const QString& name : kBoxes) {
            QCOMPARE(box(s, name)->isEnabled(), dosed.contains(name));
            // A box a procedure enables is painted green, and every other box keeps the ordinary
            // colour.
            QCOMPARE(drawnBackground(box(s, name)), dosed.contains(name) ? QColor(0, 255, 0) : ordinary);
        }
        for (const char* name : {"Command1", "Command2", "Command3", "Command13"}) {
            // Only the button named in disabledAfter is disabled; an empty name leaves all four
            // enabled.
            QCOMPARE(button(s, name)->isEnabled(), disabledAfter != QLatin1String(name));
        }
    }

    // Even with no side chosen, Command1 still disables Command2, though it enables no box.
    void aProcedureWithoutASideChangesNoBoxButStillDisables() {
        QWidget* s = openCalculator();
        click(button(s, "Command1"));
        for (const QString& name : kBoxes) QVERIFY(!box(s, name)->isEnabled());
        QVERIFY(!button(s, "Command2")->isEnabled());
    }

    // Choosing 7.0 mm writes 20.0 into C7. Re-planning with the other side disables the box, yet
    // C7 and its green stay, and the check's total of 30 still counts C7's 20.
    void aBoxDisabledLaterKeepsItsCellAndItsGreen() {
        QWidget* s = openCalculator();
        text(s, "Text1")->setText("30");
        click(option(s, "ESO_OD"));
        click(button(s, "Command13"));
        choose(s, "cmbLRres_R", "7.0 mm");
        click(option(s, "EXO_OD"));
        click(button(s, "Command13"));
        QVERIFY(!box(s, "cmbLRres_R")->isEnabled());
        QCOMPARE(drawnBackground(box(s, "cmbLRres_R")), QColor(0, 255, 0));
        QCOMPARE(text(s, "C7")->text(), QStringLiteral("20.0"));
        choose(s, "cmbMRres_R", "3.5 mm");
        click(button(s, "Showresult"));
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("30"));
    }

    void replanClearsThePlanAndTheNextCheckTotalsZero() {
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        click(option(s, "ESO_OD"));
        typeInto(text(s, "Text1"), "35");
        click(button(s, "Command1"));
        choose(s, "cmbMRrec_R", "5.0 mm");
        choose(s, "cmbMRrec_L", "5.0 mm");
        click(button(s, "Showresult"));
        QCOMPARE(irisLeft(s, "Image2"), kRestOD);
        // Re-Plan does not enable this button again, as the later check on Command13 shows.
        button(s, "Command13")->setEnabled(false);  // as a hand-off may leave it

        click(button(s, "Command11"));
        for (const QString& name : kBoxes) {
            // After Re-Plan every box shows 0 and is painted white.
            QCOMPARE(ocu::shownText(box(s, name)), QStringLiteral("0"));
            QCOMPARE(drawnBackground(box(s, name)), QColor(255, 255, 255));
        }
        QVERIFY(box(s, "cmbMRrec_R")->isEnabled() && !box(s, "cmbLRrec_R")->isEnabled());
        for (const QString& name : kCells) QCOMPARE(text(s, qPrintable(name))->text(), QString());
        QCOMPARE(text(s, "CTotal")->text(), QString());
        QVERIFY(button(s, "Command1")->isEnabled() && button(s, "Command2")->isEnabled());
        QVERIFY(button(s, "Command3")->isEnabled() && !button(s, "Command13")->isEnabled());
        // Re-Plan leaves the eye where it was; leaving a box showing "0" writes nothing.
        QCOMPARE(irisLeft(s, "Image2"), kRestOD);
        // Entering and leaving a box that shows 0 writes nothing, so C9 stays empty. The check
        // then totals 0 and moves the OD iris by the whole 35/7 = 5 mm.
        click(box(s, "cmbMRrec_R"));
        click(button(s, "Showresult"));
        QCOMPARE(text(s, "C9")->text(), QString());
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("0"));
        QCOMPARE(irisLeft(s, "Image2"), kRestOD + 5);
    }

    void typingTheDeviationKeyByKeyPassesThroughEachBand() {
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        // Typed key by key, "2" falls in the conservative band, as 1 and 15 do, and raises the one
        // message; "20" falls in the band up to fifty, which raises nothing and hides Command3.
        typeInto(text(s, "Text1"), "20");
        QCOMPARE(answerer.texts(), QStringList{kConservative});
        QCOMPARE(answerer.titles(), QStringList{"Ocuvance"});
        QCOMPARE(text(s, "Text1")->text(), QStringLiteral("20"));
        QVERIFY(button(s, "Command3")->isHidden());
        for (const char* name : {"Command1", "Command2", "Command13", "Command11"})
            QVERIFY(button(s, name)->isVisible());
    }

    void deviationBands_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("deviation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("threeOrFourShown");
        // The before value sets the buttons first. Rows whose band changes nothing (conservative,
        // zero, empty, out of range, 50.5) leave them as it set them: after 60 Command3 is shown,
        // and after 30 it is hidden.
        QTest::newRow("15 conservative") << "60"
                                         << "15" << kConservative << true;
        QTest::newRow("1 conservative") << "30"
                                        << "1" << kConservative << false;
        QTest::newRow("15.5 up to fifty") << "60"
                                          << "15.5"
                                          << "" << false;
        QTest::newRow("50 up to fifty") << "60"
                                        << "50"
                                        << "" << false;
        QTest::newRow("50.5 nothing") << "60"
                                      << "50.5"
                                      << "" << true;
        QTest::newRow("51 above fifty") << "30"
                                        << "51"
                                        << "" << true;
        QTest::newRow("90 above fifty") << "30"
                                        << "90"
                                        << "" << true;
        QTest::newRow("91 out of range") << "30"
                                         << "91"
                                         << "Please enter between 1 to 90 only" << false;
        QTest::newRow("0 nothing") << "60"
                                   << "0"
                                   << "" << true;
        QTest::newRow("empty nothing") << "30"
                                       << ""
                                       << "" << false;
    }
    void deviationBands() {
        QFETCH(QString, before);
        QFETCH(QString, deviation);
        QFETCH(QString, message);
        QFETCH(bool, threeOrFourShown);
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        // Setting the text from code passes through the same band handling as typing.
        text(s, "Text1")->setText(before);  // as a hand-off sets it
        // Forgets messages from the first value, so only the second one's are compared.
        answerer.clear();
        text(s, "Text1")->setText(deviation);
        QCOMPARE(answerer.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(text(s, "Text1")->text(), deviation);
        // Command3 is shown exactly when the other three procedure buttons are hidden.
        QCOMPARE(!button(s, "Command3")->isHidden(), threeOrFourShown);
        for (const char* name : {"Command1", "Command2", "Command13"}) {
            QCOMPARE(button(s, name)->isHidden(), threeOrFourShown);
        }
        QVERIFY(!button(s, "Command11")->isHidden());
        // Changing the deviation alone never moves an iris.
        QCOMPARE(irisLeft(s, "Image2"), kRestOD);
    }

    void enterPutsTheFixingEyeAtRest() {
        QWidget* s = openCalculator();
        text(s, "Text1")->setText("35");
        click(option(s, "ESO_OD"));
        click(button(s, "enter"));
        // ENTER moves only the deviating eye's iris, here by 35/7 = 5 mm, and leaves the other at
        // rest.
        QCOMPARE(irisLeft(s, "Image2"), kRestOD + 5);
        click(option(s, "EXO_OS"));
        QCOMPARE(irisLeft(s, "Image2"), kRestOD + 5);  // choosing a side moves nothing
        click(button(s, "enter"));
        // Pressing ENTER with the other side chosen puts the OD iris back at rest and moves OS by
        // +5 for exo.
        QCOMPARE(irisLeft(s, "Image2"), kRestOD);
        QCOMPARE(irisLeft(s, "Image3"), kRestOS + 5);
        text(s, "Text1")->setText("abc");
        click(button(s, "enter"));
        // A deviation that is not a number puts the iris at rest on ENTER.
        QCOMPARE(irisLeft(s, "Image3"), kRestOS);
    }

    void aDeviationTooLargeToHoldIsReportedAndShownOnScreen() {
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        click(option(s, "EXO_OD"));
        text(s, "Text1")->setText(QString(400, QLatin1Char('9')));
        QCOMPARE(answerer.texts(), QStringList{"Please enter between 1 to 90 only"});
        click(button(s, "enter"));
        // Four hundred nines still move the iris on ENTER, by 226.8 mm, the same as the
        // calculator's width in millimetres, and not by the deviation over 7.
        QCOMPARE(irisLeft(s, "Image2"), kRestOD - 226.8);
        // Too large to hold is not a number the check can work with.
        text(s, "C3")->setText("10.00");
        click(button(s, "Showresult"));
        // The check answers with the deviation message and leaves the iris where ENTER put it.
        QCOMPARE(answerer.texts().last(), QStringLiteral(" Please enter a number for horizontal deviation "));
        QCOMPARE(irisLeft(s, "Image2"), kRestOD - 226.8);
    }

    void checkingNeedsTheDeviationAsANumber() {
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        click(option(s, "ESO_OS"));
        typeInto(text(s, "Text1"), "35x");
        click(button(s, "enter"));
        // ENTER reads "35x" as 35 and moves the OS iris by -35/7 = -5.
        QCOMPARE(irisLeft(s, "Image3"), kRestOS - 5);
        answerer.clear();
        click(button(s, "Command1"));
        choose(s, "cmbMRrec_L", "4.0 mm");
        click(button(s, "Showresult"));
        QCOMPARE(answerer.texts(), QStringList{" Please enter a number for horizontal deviation "});
        // The check rejects "35x" with a message, yet still totals the chosen 4.0 mm as 12.5 and
        // puts the focus back in the deviation box.
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("12.5"));
        QCOMPARE(irisLeft(s, "Image3"), kRestOS - 5);
        QCOMPARE(s->focusWidget(), text(s, "Text1"));
    }

    // With no side chosen, checking only sums the cells. It raises no message even though the
    // deviation is not a number, and it moves neither iris.
    void checkingWithoutASideOnlyTotals() {
        MessageAnswerer answerer;
        QWidget* s = openCalculator();
        text(s, "Text1")->setText("abc");
        text(s, "C5")->setText("12.5");
        click(button(s, "Showresult"));
        QCOMPARE(text(s, "CTotal")->text(), QStringLiteral("12.5"));
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(irisLeft(s, "Image2"), kRestOD);
        QCOMPARE(irisLeft(s, "Image3"), kRestOS);
    }

    // enabled lists the pattern options left enabled after the oblique action, and selected names
    // the one left checked; every test row starts with Option2 and Option14 checked.
    void obliqueActionsOfferTheirPatterns_data() {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("selected");
        QTest::newRow("exo OD inferior") << "EXO_OD"
                                         << "Option5" << QStringList{"Option11", "Option12"} << "Option11";
        QTest::newRow("eso OS superior") << "ESO_OS"
                                         << "Option6" << QStringList{"Option2"} << "Option2";
        QTest::newRow("exo OS superior") << "EXO_OS"
                                         << "Option6" << QStringList{"Option10", "Option9"} << "Option10";
        QTest::newRow("eso OD inferior") << "ESO_OD"
                                         << "Option5" << QStringList{"Option3"} << "Option3";
        QTest::newRow("eso normal") << "ESO_OD"
                                    << "Option4" << QStringList{"Option1", "Option2", "Option3"} << "Option2";
        QTest::newRow("exo normal") << "EXO_OD"
                                    << "Option4" << QStringList{"Option1", "Option10", "Option11"} << "Option2";
        // A Pattern Eso chosen beforehand stays chosen, disabled or not, except here.
        QTest::newRow("exo both") << "EXO_OD"
                                  << "Option7" << QStringList{"Option8"} << "";
        QTest::newRow("eso both") << "ESO_OD"
                                  << "Option7" << QStringList{"Option1",  "Option2",  "Option3", "Option9",
                                                              "Option10", "Option11", "Option8", "Option12"}
                                  << "Option2";
        // With no side chosen, the action leaves all eight patterns enabled.
        QTest::newRow("no side") << ""
                                 << "Option6" << QStringList{"Option1",  "Option2",  "Option3", "Option9",
                                                             "Option10", "Option11", "Option8", "Option12"}
                                 << "Option2";
    }
    void obliqueActionsOfferTheirPatterns() {
        QFETCH(QString, side);
        QFETCH(QString, action);
        QFETCH(QStringList, enabled);
        QFETCH(QString, selected);
        QWidget* s = openCalculator();
        click(option(s, "Option2"));
        click(option(s, "Option14"));
        if (!side.isEmpty()) click(option(s, qPrintable(side)));
        click(option(s, qPrintable(action)));
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option9", "Option10", "Option11", "Option8", "Option12"}) {
            QCOMPARE(option(s, name)->isEnabled(), enabled.contains(QLatin1String(name)));
            // At most one pattern is checked, the one named in selected; an empty name expects
            // none.
            QCOMPARE(option(s, name)->isChecked(), selected == QLatin1String(name));
        }
        // Oblique actions never change the grade options.
        QVERIFY(option(s, "Option14")->isChecked());  // the grades are left alone
        for (const char* grade : {"Option13", "Option14", "Option15", "Option16"})
            QVERIFY(option(s, grade)->isEnabled());
    }

    void obliqueEnterNamesTheProcedure() {
        QWidget* s = openCalculator();
        click(option(s, "Option6"));
        click(option(s, "Option15"));
        click(button(s, "Command9"));
        QCOMPARE(text(s, "Text9")->text(),
                 QStringLiteral(" Graded Recession Or Tendon Lengthening Procedure Of Sup Oblique"));
        // The procedure text is drawn in navy.
        QCOMPARE(text(s, "Text9")->palette().color(QPalette::Text), QColor(0, 0, 128));
        click(option(s, "Option5"));
        click(option(s, "Option14"));
        click(button(s, "Command9"));
        QCOMPARE(text(s, "Text9")->text(), QStringLiteral("Inf.Oblique Mymectomy Or Recession 8 mm "));
        click(option(s, "Option4"));
        click(button(s, "Command9"));
        // Option4 together with Command9 leaves the last procedure text in place.
        QCOMPARE(text(s, "Text9")->text(), QStringLiteral("Inf.Oblique Mymectomy Or Recession 8 mm "));
    }

    // What the eso hand-off does, all from code: selections and presses work
    // on options and buttons that are disabled or hidden.
    void aHandOffDrivesTheScreenFromCode() {
        MessageAnswerer answerer;
        // Opened straight through the navigator, with no wait for activation, since every step
        // below acts from code.
        QWidget* s = Navigator::instance().open("Squint");
        ocu::select(option(s, "ESO_OS"));
        option(s, "Option4")->setEnabled(false);
        option(s, "Option6")->setEnabled(false);
        ocu::select(option(s, "Option6"));
        option(s, "Option6")->setEnabled(true);
        QVERIFY(option(s, "Option2")->isChecked());
        QVERIFY(!option(s, "Option1")->isEnabled());
        option(s, "Option13")->setEnabled(false);
        ocu::select(option(s, "Option13"));
        ocu::select(option(s, "Option2"));
        text(s, "Text1")->setText("60");
        // 60 is above fifty, so Command3 shows and Command1 is hidden.
        QVERIFY(button(s, "Command3")->isHidden() == false && button(s, "Command1")->isHidden());
        ocu::press(button(s, "Command3"));
        QVERIFY(box(s, "cmbLRres_L")->isEnabled() && box(s, "cmbMRrec_R")->isEnabled());
        QVERIFY(!box(s, "cmbLRrec_L")->isEnabled());
        ocu::press(button(s, "Command1"));  // hidden, still pressed
        QVERIFY(box(s, "cmbMRrec_L")->isEnabled() && !box(s, "cmbLRres_L")->isEnabled());
        text(s, "Text3")->setText("A. Patient");
        ocu::press(button(s, "enter"));
        button(s, "enter")->setEnabled(false);
        // ESO OS 60 puts the OS iris 60/7 mm below rest, even after ENTER is disabled.
        QCOMPARE(irisLeft(s, "Image3"), kRestOS - 60.0 / 7);
        ocu::press(button(s, "Command9"));
        button(s, "Command9")->setEnabled(false);
        QCOMPARE(text(s, "Text9")->text(), QStringLiteral("Sup.Oblique Posterior Tenectomy "));
        button(s, "Command11")->hide();
        ocu::press(button(s, "Command11"));  // a hidden Re-Plan still re-plans when pressed
        // Re-Plan resets the boxes to 0 even when it is pressed hidden.
        QCOMPARE(ocu::shownText(box(s, "cmbMRrec_L")), QStringLiteral("0"));
        ocu::press(button(s, "enter"));
        // ENTER again gives the same position, since the deviation is unchanged.
        QCOMPARE(irisLeft(s, "Image3"), kRestOS - 60.0 / 7);
        // The whole sequence raises no message.
        QVERIFY(answerer.texts().isEmpty());
    }

    // The work-ups reach these controls by name alone; each must be on the
    // calculator once, as the kind of control the hand-offs treat it as.
    void everyNameTheWorkupsUseNamesOneControlOfItsKind() {
        using ocu::calc::control::Kind;
        QWidget* s = openCalculator();
        // The calculator's object name must be the name the work-ups use, and the navigator must
        // find this very screen by it.
        QCOMPARE(s->objectName(), QLatin1String(ocu::calc::control::kScreen));
        QCOMPARE(Navigator::instance().find(QLatin1String(ocu::calc::control::kScreen)), s);
        for (const auto& [name, kind] : ocu::calc::control::kNamed) {
            // findChildren searches all descendants, so a second control with the name anywhere on
            // the screen fails.
            const QList<QWidget*> found = s->findChildren<QWidget*>(QLatin1String(name));
            QVERIFY2(found.size() == 1, name);
            QWidget* widget = found.front();
            switch (kind) {
            case Kind::OptionButton: QVERIFY2(qobject_cast<QRadioButton*>(widget) != nullptr, name); break;
            case Kind::CommandButton: QVERIFY2(qobject_cast<QPushButton*>(widget) != nullptr, name); break;
            case Kind::TextBox: QVERIFY2(qobject_cast<QLineEdit*>(widget) != nullptr, name); break;
            case Kind::Label: QVERIFY2(qobject_cast<QLabel*>(widget) != nullptr, name); break;
            }
        }
    }

    void theDateAndTimeRefillsOnEveryChange() {
        QWidget* s = openCalculator();
        QLineEdit* stamp = text(s, "Text4");
        typeInto(stamp, "x");
        // Any edit of the stamp is replaced at once by a date and time, which contain ':'.
        QVERIFY(!stamp->text().contains(QLatin1Char('x')));
        QVERIFY(stamp->text().contains(QLatin1Char(':')));
        stamp->setText("Date/Time");
        QVERIFY(stamp->text() != QStringLiteral("Date/Time"));
    }

    void backButtonsReturnToTheirWorkupAndClose_data() {
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("workup");
        QTest::newRow("eso") << "Command6"
                             << "Esotropia";
        QTest::newRow("exo") << "Command7"
                             << "Exotropia";
    }
    void backButtonsReturnToTheirWorkupAndClose() {
        QFETCH(QString, back);
        QFETCH(QString, workup);
        QWidget* s = openCalculator();
        QPushButton* pressed = button(s, qPrintable(back));
        QCOMPARE(pressed->text(), QStringLiteral("Back"));
        ocu::press(pressed);
        // Deleted screens go only after deferred deletes run, so they are flushed before the
        // navigator is asked.
        flushDeletes();
        QVERIFY(Navigator::instance().find("Squint") == nullptr);
        QVERIFY(Navigator::instance().find(workup) != nullptr);
        QVERIFY(Navigator::instance().find(workup)->isVisible());
    }

    void homeAndPrint() {
        QWidget* s = openCalculator();
        QPushButton* print = button(s, "Command4");
        QCOMPARE(print->text(), QStringLiteral("Print"));
        // Print_01 may not be registered; without it the Print button must be disabled and carry a
        // tooltip.
        if (Navigator::instance().has("Print_01")) {
            click(print);
            QWidget* printScreen = Navigator::instance().find("Print_01");
            QVERIFY(printScreen != nullptr);
            QCOMPARE(control<QLabel>(printScreen, "Label3")->text(), QStringLiteral("Squint"));
        } else {
            QVERIFY(!print->isEnabled() && !print->toolTip().isEmpty());
        }
        QCOMPARE(button(s, "Command5")->text(), QStringLiteral("Help"));
        click(button(s, "Command8"));
        // Command8 closes the calculator and opens SBoard.
        flushDeletes();
        QVERIFY(Navigator::instance().find("Squint") == nullptr);
        QVERIFY(Navigator::instance().find("SBoard") != nullptr);
    }
};

// Builds the test's main function; the moc include supplies the slots' meta-object.
QTEST_MAIN(SquintTest)
#include "squint_test.moc"
