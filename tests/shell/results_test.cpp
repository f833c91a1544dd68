// A rule's result reaches its label as the rule says: each of text and
// background only when the result gives it, and a background exactly the
// RGB given, as a grab of the window shows it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

#include "shell/boxes.h"
#include "shell/results.h"

// Lets a QTest data column hold an optional Result, which QFETCH needs.
Q_DECLARE_METATYPE(std::optional<ocu::Result>)

namespace {

// The label's starting background differs from every result colour, so a background left alone can
// be told apart in the grab.
const QColor kOpening(240, 240, 200);
const QColor kWhite(255, 255, 255);
// Expected pixels: kResultColour is expected to draw as this light cyan and kDifferentialColour as
// this lavender.
const QColor kLightCyan(192, 255, 255);
const QColor kLavender(192, 192, 255);

// A window with one result label on its opening background, showing "Before".
struct Window {
    // The label is a child of window and so is owned by it; label() finds it again by its object
    // name.
    Window() {
        window.resize(200, 80);
        auto* created = new QLabel(QStringLiteral("Before"), &window);
        created->setObjectName(QStringLiteral("Label1"));
        created->setGeometry(10, 10, 180, 30);
        ocu::setBackground(created, kOpening);
    }
    QLabel* label() { return window.findChild<QLabel*>(QStringLiteral("Label1")); }
    // Grabs the whole window and maps the widget-local point, by default (2, 2) inside the label,
    // into window coordinates, so the colour is read as it was painted.
    QColor drawn(QWidget* widget, QPoint at = {2, 2}) {
        return window.grab().toImage().pixelColor(widget->mapTo(&window, at));
    }
    QWidget window;
};

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void writesWhatTheResultGives_data() {
        QTest::addColumn<std::optional<ocu::Result>>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        // A missing text keeps Before and a missing colour keeps kOpening. An empty string is
        // still a given text and empties the label. A missing Result changes neither.
        QTest::newRow("text on the result colour")
            << std::optional(ocu::Result{"Basic Esotropia ", ocu::kResultColour}) << "Basic Esotropia " << kLightCyan;
        QTest::newRow("text keeping the colour")
            << std::optional(ocu::Result{"Infantile Exotropia", std::nullopt}) << "Infantile Exotropia" << kOpening;
        QTest::newRow("colour keeping the text")
            << std::optional(ocu::Result{std::nullopt, ocu::kDifferentialColour}) << "Before" << kLavender;
        QTest::newRow("emptied on white") << std::optional(ocu::Result{"", ocu::kWhite}) << "" << kWhite;
        QTest::newRow("left alone") << std::optional<ocu::Result>() << "Before" << kOpening;
    }
    void writesWhatTheResultGives() {
        QFETCH(std::optional<ocu::Result>, result);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        Window w;
        ocu::writeResult(w.label(), result);
        QCOMPARE(w.label()->text(), text);
        QCOMPARE(w.drawn(w.label()), background);
    }

    void aTextBoxShowsTheColourInItsField() {
        QWidget window;
        window.resize(200, 80);
        auto* box = new QLineEdit(QStringLiteral("B/L MR Recession"), &window);
        box->setGeometry(10, 10, 180, 30);
        ocu::setBackground(box, ocu::kResultColour);
        const QImage drawn = window.grab().toImage();
        // Sampled 4 px inside the right edge at mid-height, inside the field and away from where
        // the text starts.
        QCOMPARE(drawn.pixelColor(box->geometry().right() - 4, box->geometry().center().y()), kLightCyan);
    }

    // The drop-down's field is the colour, disabled too; its rounded frame's
    // corners stay the window's.
    void aDropDownShowsTheColourInItsFieldOnly() {
        QWidget window;
        window.resize(200, 80);
        // The window colour is read before the combo box exists, for comparison with the frame's
        // corner.
        const QColor behind = window.palette().color(QPalette::Window);
        auto* box = new QComboBox(&window);
        box->addItems({QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm")});
        ocu::makeChoiceOnly(box);
        box->setGeometry(10, 10, 120, 26);
        ocu::setBackground(box, ocu::kDosingColour);
        for (bool enabled : {true, false}) {
            box->setEnabled(enabled);
            const QImage drawn = window.grab().toImage();
            QStyleOptionComboBox option;
            option.initFrom(box);
            // subControlRect gives the edit field in the box's own coordinates, so box->pos() is
            // added to reach window coordinates.
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            // kDosingColour is expected to draw as pure green in both the enabled and the disabled
            // state.
            QCOMPARE(drawn.pixelColor(box->pos() + QPoint(field.right() - 2, field.center().y())), QColor(0, 255, 0));
            // The box's top-left pixel lies outside its rounded frame and so shows the window
            // colour.
            QCOMPARE(drawn.pixelColor(box->pos()), behind);
        }
    }

    void convertsTextAndColourUnchanged() {
        // Non-ASCII UTF-8 bytes convert as QString::fromUtf8 converts them.
        QCOMPARE(ocu::toQString("Diff. Diagn  \xc2\xb1"), QString::fromUtf8("Diff. Diagn  \xc2\xb1"));
        // Only the view's length is taken, so of AB only A is converted.
        QCOMPARE(ocu::toQString(std::string_view("AB", 1)), QStringLiteral("A"));
        // The colour constants convert to exactly these RGB values.
        QCOMPARE(ocu::toQColor(ocu::kCautionColour), QColor(255, 128, 128));
        QCOMPARE(ocu::toQColor(ocu::kWarningColour), QColor(255, 0, 0));
    }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
