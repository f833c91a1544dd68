// The screens a run opens first show the pictures the build drew for them,
// and those are exactly the pictures' own drawing from their SVGs: laying out
// and showing those screens parses no SVG and reads no picture through Qt's
// image readers. Runs at scale factor 1 and 2.

#include <QApplication>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include "shell/drawnpictures.h"
#include "shell/navigator.h"
#include "shell/picture.h"
#include "support/screentest.h"

using namespace ocutest;

namespace {

struct Shown {
    QString where;
    QString source;
    QSize pixels;
    QSize sizeHint;
};

// Every picture the screen shows, painted as a user sees it.
QList<Shown> picturesOn(QWidget* screen) {
    QList<Shown> shown;
    for (ocu::Picture* picture : screen->findChildren<ocu::Picture*>()) {
        if (picture->source().isEmpty() || !picture->isVisibleTo(screen)) continue;
        const QImage painted = picture->grab().toImage();
        shown.append({screen->objectName() + QLatin1Char('.') + picture->objectName(), picture->source(),
                      painted.size(), picture->sizeHint()});
    }
    return shown;
}

// The application keeps one parsed SVG per source, as its own child.
qsizetype parsedSvgs() { return qApp->findChildren<QSvgRenderer*>().size(); }

}  // namespace

class DrawnPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerScreens();
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    }

    void startUpScreensShowTheBuildsDrawingsOfTheirSvgs() {
        // The road a run takes: the welcome screen, "Start", the terms.
        QWidget* welcome = openScreen("Form_PD");
        QList<Shown> shown = picturesOn(welcome);
        click(control<QPushButton>(welcome, "Command1"));
        QWidget* terms = ocu::Navigator::instance().find(QStringLiteral("Terms"));
        QVERIFY(terms != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(terms));
        shown += picturesOn(terms);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(parsedSvgs(), 0);
        // Nor is any picture read through Qt's image readers (the terms'
        // group box frame among them).
        QVERIFY(!imageFormatPluginLoaded());

        for (const Shown& picture : shown) {
            const QImage drawn = ocu::drawnPixels(picture.source, picture.pixels);
            QVERIFY2(!drawn.isNull(), qPrintable(picture.where + QLatin1String(" was not drawn by the build")));
            QVERIFY2(drawn == ocu::drawSvg(picture.source, picture.pixels),
                     qPrintable(picture.where + QLatin1String(" differs from its SVG's drawing")));
            QCOMPARE(picture.sizeHint, ocu::svgDefaultSize(picture.source));
        }
        // Drawing from the SVGs just now parsed them, as the screens would have.
        QVERIFY(parsedSvgs() > 0);
    }
};

QTEST_MAIN(DrawnPicturesTest)
#include "drawnpictures_test.moc"
