// Controls that behave as on any desktop program: Return in a box presses
// the screen's one action button after the box's own check, a drop-down
// opens wherever it is clicked, a long number is read from its start.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/boxes.h"
#include "shell/navigator.h"
#include "shell/screenframe.h"
#include "support/screentest.h"

using namespace ocutest;

namespace {

// Types the value and then, if the box's own handling left something else, sets it directly, so
// callers can rely on the box holding exactly the given value.
void retype(QLineEdit* box, const QString& value) {
    typeInto(box, value);  // the box empties itself when it gains the focus
    if (box->text() != value) box->setText(value);
}

// The result may be a label or a line edit, so the named widget is read as a label when it is one
// and as a line edit otherwise.
QString shownText(QWidget* screen, const QString& name) {
    QWidget* widget = control<QWidget>(screen, qPrintable(name));
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    return qobject_cast<QLineEdit*>(widget)->text();
}

}  // namespace

class DesktopControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Screens are registered once for the whole run, while cleanup closes every screen after each
    // test so the next one opens them fresh.
    void initTestCase() { registerScreens(); }
    void cleanup() { closeAllScreens(); }

    // Each row names a screen, an optional radio button to click first, box and value pairs to
    // type, and the widget whose text Return should turn into the expected text; the first row
    // types 30 and 20 on ACA and expects Label4 to read "Normal".
    void returnPressesTheScreensActionButton_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("option");       // chosen first, when not empty
        QTest::addColumn<QStringList>("entries");  // box, value, box, value...
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AC/A Calculate") << "ACA"
                                        << "Option1" << QStringList{"Text1", "30", "Text2", "20"} << "Label4"
                                        << "Normal";
        QTest::newRow("A-V patterns Enter")
            << "Form_AVP"
            << "Option2" << QStringList{"Text2", "30", "Text1", "20", "Text3", "10"} << "Text4"
            << " V Patterns Exotropia";
        QTest::newRow("tutorial Calculate Grades") << "Mov"
                                                   << "" << QStringList{"Text1", "45", "Text2", "45"} << "Label5"
                                                   << "Grade 4 ";
    }
    void returnPressesTheScreensActionButton() {
        QFETCH(QString, screen);
        QFETCH(QString, option);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        MessageAnswerer answerer;
        QWidget* window = openScreen(qPrintable(screen));
        if (!option.isEmpty()) click(control<QRadioButton>(window, qPrintable(option)));
        QLineEdit* last = nullptr;
        // Steps two at a time; the i + 1 bound stops a trailing name without a value from being
        // read. After the loop, last is the final box typed into, where Return is pressed.
        for (qsizetype i = 0; i + 1 < entries.size(); i += 2) {
            last = control<QLineEdit>(window, qPrintable(entries[i]));
            retype(last, entries[i + 1]);
        }
        // Shows the expected text is not already there, so the comparison after Return proves that
        // Return produced it.
        QVERIFY(shownText(window, result) != expected);
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(shownText(window, result), expected);
        // MessageAnswerer records any message shown during the test; none may appear here.
        QVERIFY(answerer.texts().isEmpty());
    }

    // Left empty, the A-V box gets its "0" back before Enter reads it, as when
    // the user leaves it and clicks Enter.
    void returnRunsTheBoxsOwnReactionFirst() {
        MessageAnswerer answerer;
        QWidget* avp = openScreen("Form_AVP");
        click(control<QRadioButton>(avp, "Option2"));
        auto* down = control<QLineEdit>(avp, "Text3");
        // Typing nothing leaves the box empty, which the next line confirms before Return is
        // pressed.
        typeInto(down, QString());
        QVERIFY(down->text().isEmpty());
        QTest::keyClick(down, Qt::Key_Return);
        QCOMPARE(down->text(), QStringLiteral("0"));
        // Focus on Command1 shows that Return went on to the action button after the box had put
        // back its "0".
        QVERIFY(control<QPushButton>(avp, "Command1")->hasFocus());
    }

    // On the work-ups Return in a deviation box does what leaving it and
    // clicking "Enter" does.
    void returnInAWorkupIsEnter_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("enter");
        // The boxes and values lists pair by index, results names the widgets compared, and enter
        // is the button clicked on the mouse path.
        QTest::newRow("eso") << "Esotropia" << QStringList{"D", "N", "N3", "UP", "DN"}
                             << QStringList{"35", "30", "20", "35", "35"}
                             << QStringList{"Label1", "Label2", "Label19", "Label22", "D1"} << "Command2";
        QTest::newRow("exo") << "Exotropia" << QStringList{"D", "N", "UP", "DN", "N60", "N3"}
                             << QStringList{"30", "20", "30", "30", "25", "20"}
                             << QStringList{"Label9", "Label24", "Label10", "D1"} << "Command1";
    }
    void returnInAWorkupIsEnter() {
        QFETCH(QString, screen);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, values);
        QFETCH(QStringList, results);
        QFETCH(QString, enter);
        MessageAnswerer answerer;
        QStringList byClick;
        QStringList byReturn;
        // Runs the same screen twice, once by leaving the last box and clicking, once by Return,
        // and collects each run's results into its own list. Closing all screens first gives each
        // pass a fresh screen.
        for (QStringList* outcome : {&byClick, &byReturn}) {
            closeAllScreens();
            QWidget* window = openScreen(qPrintable(screen));
            for (qsizetype i = 0; i < boxes.size(); ++i)
                retype(control<QLineEdit>(window, qPrintable(boxes[i])), values[i]);
            auto* last = control<QLineEdit>(window, qPrintable(boxes.last()));
            if (outcome == &byClick) {
                // Tab leaves the box so its own reaction runs before the button is clicked, as a
                // user would trigger it.
                pressTab(last);
                click(control<QPushButton>(window, qPrintable(enter)));
            } else {
                QTest::keyClick(last, Qt::Key_Return);
            }
            for (const QString& name : results) *outcome << shownText(window, name);
        }
        // Requires the click path to show some text, so two equally empty result lists cannot pass
        // the comparison.
        QVERIFY(!byClick.join(QString()).isEmpty());
        QCOMPARE(byReturn, byClick);
        QVERIFY(answerer.texts().isEmpty());
    }

    // A refused value stops at its message: Enter is not pressed.
    void returnInARefusedWorkupBoxStopsAtItsMessage() {
        MessageAnswerer answerer;
        QWidget* eso = openScreen("Esotropia");
        auto* distance = control<QLineEdit>(eso, "D");
        // 95 lies above the 0 to 90 range named in the expected message.
        retype(distance, "95");
        QTest::keyClick(distance, Qt::Key_Return);
        QCOMPARE(answerer.texts(), QStringList{" Please enter 0 to 90 for distance deviations "});
        // Label2 staying empty and D1 staying "0" show that Enter never ran after the refusal.
        QVERIFY(shownText(eso, "Label2").isEmpty());
        QVERIFY(shownText(eso, "D1") == QStringLiteral("0"));
        // Focus stays in the refused box so the user can correct it.
        QCOMPARE(eso->focusWidget(), distance);
    }

    void aLongRatioShowsItsBeginning() {
        QWidget* aca = openScreen("ACA");
        click(control<QRadioButton>(aca, "Option1"));
        retype(control<QLineEdit>(aca, "Text1"), "30");
        retype(control<QLineEdit>(aca, "Text2"), "20");
        click(control<QPushButton>(aca, "Command1"));
        auto* ratio = control<QLineEdit>(aca, "Text3");
        QCOMPARE(ratio->text(), QStringLiteral("3.33333333333333"));
        // Only a text wider than its box can be scrolled, so this precondition makes the cursor
        // check meaningful.
        QVERIFY2(ratio->fontMetrics().horizontalAdvance(ratio->text()) > ratio->width(),
                 "the ratio must be longer than its box for this to show anything");
        // Cursor position 0 means the box shows the start of the number rather than its end.
        QCOMPARE(ratio->cursorPosition(), 0);
    }

    // Choosing ESO_OD, typing 35 and pressing Command1 is the sequence after which the right dose
    // box must be enabled.
    void aDoseBoxOpensWhereverItIsClicked() {
        MessageAnswerer answerer;
        QWidget* s = openScreen("Squint");
        click(control<QRadioButton>(s, "ESO_OD"));
        typeInto(control<QLineEdit>(s, "Text1"), "35");
        click(control<QPushButton>(s, "Command1"));
        auto* dose = control<QComboBox>(s, "cmbMRrec_R");
        QVERIFY(dose->isEnabled());
        // On the text, away from the arrow, where the window system delivers it.
        QTest::mouseClick(s->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          dose->mapTo(s, QPoint(8, dose->height() / 2)));
        // The popup opens asynchronously, so QTRY_VERIFY polls until it shows.
        QTRY_VERIFY(dose->view()->isVisible());
        QTest::keyClick(dose->view(), Qt::Key_Down);
        QTest::keyClick(dose->view(), Qt::Key_Return);
        QTRY_VERIFY(!dose->view()->isVisible());
        // Down then Return in the open list chooses the item at index 1 and closes the popup.
        QCOMPARE(dose->currentIndex(), 1);
        // The keyboard alone still chooses.
        dose->setFocus();
        QTest::keyClick(dose, Qt::Key_Down);
        // With the popup shut and the box focused, Down steps on to index 2.
        QCOMPARE(dose->currentIndex(), 2);
        // Nothing can be typed over the dose.
        QTest::keyClicks(dose, "9");
        // The typed "9" leaves the box showing item 2, so the box takes no text.
        QCOMPARE(dose->currentText(), dose->itemText(2));
        click(control<QPushButton>(s, "Command11"));
        QCOMPARE(ocu::shownText(dose), QStringLiteral("0"));
        // A box not opened for dosing stays shut.
        auto* shut = control<QComboBox>(s, "cmbLRrec_R");
        // cmbLRrec_R was not enabled by this sequence, so a click on it must not open its list.
        QVERIFY(!shut->isEnabled());
        QTest::mouseClick(s->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          shut->mapTo(s, QPoint(8, shut->height() / 2)));
        // Checked at once: a disabled box never opens its popup, so there is nothing to wait for.
        QVERIFY(!shut->view()->isVisible());
    }

    // One row per registered screen, each named after its screen, so a failure names the screen.
    void theCreditLineShowsWhole_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : ocu::Navigator::instance().registeredScreens()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void theCreditLineShowsWhole() {
        QFETCH(QString, screen);
        QWidget* window = openScreen(qPrintable(screen));
        int found = 0;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Hidden labels and labels showing other text are skipped; only visible credit lines
            // count.
            if (label->text() != ocu::creditLine() || !label->isVisible()) continue;
            ++found;
            // The credit line's drawn width must fit inside the label's contents rectangle, and a
            // failure names the label.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
        }
        // Exactly one visible credit line per screen: zero or a duplicate both fail.
        QCOMPARE(found, 1);
    }
};

QTEST_MAIN(DesktopControlsTest)
#include "desktopcontrols_test.moc"
