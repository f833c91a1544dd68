// A choice-only drop-down: it shows an item or a text only the program
// writes, draws that text as a text line would, drops its list below itself
// and takes nothing typed.

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>

#include "shell/boxes.h"

namespace {

// A window holding one choice-only box with a dose list, nothing chosen.
struct Window {
    Window() {
        window.resize(220, 200);
        box = new QComboBox(&window);
        box->addItems({QStringLiteral("0.0 mm"), QStringLiteral("4.0 mm"), QStringLiteral("4.5 mm")});
        ocu::makeChoiceOnly(box);
        ocu::showText(box, QString());
        box->setGeometry(10, 10, 120, 26);
    }

    // The darkest grey in the box's text area: near black where a text is
    // drawn in the Text colour, the field's own colour where nothing is.
    int darkestInField() {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const QImage drawn = box->grab().toImage();
        int darkest = 255;
        for (int y = field.top(); y <= field.bottom(); ++y) {
            for (int x = field.left(); x <= field.right(); ++x) darkest = qMin(darkest, qGray(drawn.pixel(x, y)));
        }
        return darkest;
    }

    QWidget window;
    QComboBox* box = nullptr;
};

constexpr int kInk = 80;  // darker than this is text drawn in black

}  // namespace

class BoxesTest : public QObject {
    Q_OBJECT
private slots:
    void showsAnItemOrATextOfItsOwn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("inked");
        QTest::newRow("an item is chosen") << QStringLiteral("4.5 mm") << 2 << true;
        QTest::newRow("a text that is no item") << QStringLiteral("0") << -1 << true;
        QTest::newRow("an item's text must match whole") << QStringLiteral("4.5") << -1 << true;
        QTest::newRow("nothing") << QString() << -1 << false;
    }
    void showsAnItemOrATextOfItsOwn() {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(bool, inked);
        Window w;
        ocu::showText(w.box, QStringLiteral("4.0 mm"));
        ocu::showText(w.box, text);
        QCOMPARE(w.box->currentIndex(), index);
        QCOMPARE(ocu::shownText(w.box), text);
        QCOMPARE(w.box->count(), 3);  // the list never takes the text in
        // A text of its own is drawn as black as an item, not greyed as a hint.
        QCOMPARE(w.darkestInField() < kInk, inked);
    }

    void choosingFromTheListReplacesTheProgramsText() {
        Window w;
        ocu::showText(w.box, QStringLiteral("0"));
        w.box->setFocus();
        QTest::keyClick(w.box, Qt::Key_Down);
        QCOMPARE(ocu::shownText(w.box), QStringLiteral("0.0 mm"));
    }

    void itsListDropsBelowIt() {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.box->showPopup();
        QTRY_VERIFY(w.box->view()->isVisible());
        const QWidget* list = w.box->view()->window();
        // From the box's last row down, not a menu laid over the box.
        QVERIFY(list->mapToGlobal(QPoint(0, 0)).y() >= w.box->mapToGlobal(w.box->rect().bottomLeft()).y());
        w.box->hidePopup();
    }

    void takesNothingTyped() {
        Window w;
        ocu::showText(w.box, QStringLiteral("4.0 mm"));
        w.box->setFocus();
        QTest::keyClicks(w.box, QStringLiteral("9x"));
        QCOMPARE(ocu::shownText(w.box), QStringLiteral("4.0 mm"));
        QVERIFY(w.box->lineEdit() == nullptr);
    }
};

QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
