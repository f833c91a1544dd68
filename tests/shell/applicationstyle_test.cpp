// The application's style draws group boxes exactly as the platform's style
// does, but from the GUI thread alone and from the pixels the build kept of
// their frame, so that nothing is read through Qt's image readers.
//
// The first two tests look at what the process has done so far (threads
// started, plugins loaded): they run before anything else here draws.

#include <QDir>
#include <QGroupBox>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "shell/applicationstyle.h"
#include "support/screentest.h"

using ocutest::imageFormatPluginLoaded;

namespace {

qsizetype threadsInProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

std::unique_ptr<QGroupBox> groupBox(bool titled, QSize size) {
    auto box = std::make_unique<QGroupBox>(titled ? QStringLiteral("Deviation") : QString());
    box->resize(size);
    return box;
}

std::unique_ptr<QStyle> platformStyle() {
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The widget drawn at that device pixel ratio, or only the part of it, as
// its window draws it.
QImage drawn(QWidget* widget, qreal ratio, const QRegion& part = QRegion()) {
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), part);
    return image;
}

}  // namespace

class ApplicationStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ocu::useApplicationStyle(); }

    void drawsTallGroupBoxesOnThisThreadAlone() {
        const qsizetype before = threadsInProcess();
        const auto box = groupBox(true, QSize(300, 600));
        drawn(box.get(), 1);
        drawn(box.get(), 2);
        // Repainted around two controls that paint themselves.
        drawn(box.get(), 1, QRegion(0, 0, 300, 250) + QRegion(0, 250, 120, 350) + QRegion(200, 250, 100, 350));
        QCOMPARE(threadsInProcess(), before);

        // The platform's style alone shares the same drawing out.
        const std::unique_ptr<QStyle> platform = platformStyle();
        box->setStyle(platform.get());
        drawn(box.get(), 1);
        QVERIFY(threadsInProcess() > before);
    }

    void readsTheGroupBoxFrameFromTheBuildsPixels() {
        const QPixmap frame(ocu::groupBoxFramePicture());
        QVERIFY(!frame.isNull());
        QVERIFY2(!imageFormatPluginLoaded(), "the frame was read through Qt's image readers");
        // Now read through them, as the platform's style would have.
        const QImage read = QImage(ocu::groupBoxFramePicture()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(imageFormatPluginLoaded());
        QCOMPARE(frame.toImage(), read);
    }

    void drawsGroupBoxesAsThePlatformStyleDoes_data() {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QSize>("size");
        QTest::newRow("short") << false << QSize(200, 40);
        QTest::newRow("one band and a row") << false << QSize(200, 65);
        QTest::newRow("tall") << false << QSize(400, 700);
        QTest::newRow("tall, titled") << true << QSize(300, 333);
    }
    void drawsGroupBoxesAsThePlatformStyleDoes() {
        QFETCH(bool, titled);
        QFETCH(QSize, size);
        const std::unique_ptr<QStyle> platform = platformStyle();
        const auto ours = groupBox(titled, size);
        const auto theirs = groupBox(titled, size);
        theirs->setStyle(platform.get());
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            QVERIFY2(drawn(ours.get(), ratio) == drawn(theirs.get(), ratio),
                     qPrintable(QStringLiteral("differs at device pixel ratio %1").arg(ratio)));
        }
        // Part of it, as a window repaints it when a control on it changes:
        // edges of bands fall inside the part.
        const QRegion part = QRegion(0, 30, size.width(), size.height() / 3) + QRegion(10, size.height() / 2, 50, 90);
        QVERIFY(drawn(ours.get(), 1, part) == drawn(theirs.get(), 1, part));
    }
};

QTEST_MAIN(ApplicationStyleTest)
#include "applicationstyle_test.moc"
