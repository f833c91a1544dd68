// Pictures are drawn once per size and kept, yet always show the drawing and
// size they have now, and go to paper as vectors, not as the kept image.

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "print/windowpage.h"
#include "shell/drawnpictures.h"
#include "shell/picture.h"

namespace {

QColor centreOf(QWidget* window) {
    const QImage image = window->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QColor cornerOf(QWidget* window) { return window->grab().toImage().pixelColor(2, 2); }

bool bluish(const QColor& c) { return c.blue() > 150 && c.red() < 100; }
bool yellowish(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 150; }

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDrawingAndSizeItHasNow() {
        QWidget window;
        window.resize(300, 200);
        auto* picture = new ocu::Picture(&window);
        picture->setSource(QStringLiteral(":/pictures/blue_spot.svg"));
        picture->setGeometry(0, 0, 300, 200);
        QVERIFY(bluish(centreOf(&window)));
        QVERIFY(yellowish(cornerOf(&window)));

        // Smaller, it still fills its box: the corner is the drawing's yellow
        // edge, not what was kept at the larger size.
        picture->setGeometry(0, 0, 100, 40);
        const QImage small = window.grab().toImage();
        QVERIFY(yellowish(small.pixelColor(2, 2)));
        QVERIFY(bluish(small.pixelColor(50, 20)));
        QCOMPARE(small.pixelColor(200, 150), window.palette().color(QPalette::Window));

        // Another source at the same size shows the other drawing: the iris
        // has its black pupil (beside its cross-hair) where the spot was blue.
        QVERIFY(bluish(small.pixelColor(40, 16)));
        picture->setSource(QStringLiteral(":/pictures/iris.svg"));
        QCOMPARE(window.grab().toImage().pixelColor(40, 16), QColor(Qt::black));
    }

    void goesToPaperAsVectors_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("drawnAhead");
        QTest::newRow("face") << QStringLiteral(":/pictures/face.svg") << QSize(360, 260) << false;
        // The logo as the welcome screen shows it, which the build drew ahead.
        QTest::newRow("logo drawn by the build") << QStringLiteral(":/pictures/logo.svg") << QSize(150, 150) << true;
    }

    void goesToPaperAsVectors() {
        QFETCH(QString, source);
        QFETCH(QSize, size);
        QFETCH(bool, drawnAhead);
        QCOMPARE(!ocu::drawnPixels(source, size).isNull(), drawnAhead);
        QWidget window;
        window.resize(size + QSize(40, 40));
        auto* picture = new ocu::Picture(&window);
        picture->setSource(source);
        picture->setGeometry(QRect(QPoint(20, 20), size));
        (void)window.grab();  // drawn on screen first, so a kept image exists

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            const auto placement = ocu::placeWindow(&window, printer.pageLayout(), printer.resolution());
            QVERIFY(placement.has_value());
            QPainter painter(&printer);
            ocu::paintWindow(painter, &window, *placement);
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        // Image objects are named in their (uncompressed) dictionaries.
        QVERIFY2(!content.contains("/Subtype /Image"), "the picture was printed as an image");
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
