// The application's style draws group boxes and scroll bars exactly as the
// platform's style does, but from the GUI thread alone, and group boxes from
// the pixels the build kept of their frame, so that nothing is read through
// Qt's image readers.
//
// The first two tests look at what the process has done so far (threads
// started, plugins loaded): they run before anything else here draws.

#include <QDir>
#include <QGroupBox>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "shell/applicationstyle.h"
#include "support/screentest.h"

using ocutest::imageFormatPluginLoaded;

namespace {

enum class Kind { GroupBox, TitledGroupBox, VerticalScrollBar, HorizontalScrollBar };

}  // namespace

Q_DECLARE_METATYPE(Kind)

namespace {

qsizetype threadsInProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

std::unique_ptr<QWidget> makeWidget(Kind kind, QSize size) {
    std::unique_ptr<QWidget> widget;
    if (kind == Kind::GroupBox || kind == Kind::TitledGroupBox) {
        widget = std::make_unique<QGroupBox>(kind == Kind::TitledGroupBox ? QStringLiteral("Deviation") : QString());
    } else {
        auto bar = std::make_unique<QScrollBar>(kind == Kind::VerticalScrollBar ? Qt::Vertical : Qt::Horizontal);
        bar->setRange(0, 400);
        bar->setPageStep(60);
        bar->setValue(130);
        widget = std::move(bar);
    }
    widget->resize(size);
    return widget;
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

    void drawsTallGroupBoxesAndScrollBarsOnThisThreadAlone() {
        const qsizetype before = threadsInProcess();
        const auto box = makeWidget(Kind::TitledGroupBox, QSize(300, 600));
        const auto bar = makeWidget(Kind::VerticalScrollBar, QSize(16, 600));
        for (QWidget* widget : {box.get(), bar.get()}) {
            drawn(widget, 1);
            drawn(widget, 2);
            drawn(widget, 1, QRect(0, 100, widget->width(), 300));
        }
        // A group box repainted around two controls that paint themselves.
        drawn(box.get(), 1, QRegion(0, 0, 300, 250) + QRegion(0, 250, 120, 350) + QRegion(200, 250, 100, 350));
        QCOMPARE(threadsInProcess(), before);

        // The platform's style alone shares the same drawing out.
        const std::unique_ptr<QStyle> platform = platformStyle();
        bar->setStyle(platform.get());
        drawn(bar.get(), 1);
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

    void drawsAsThePlatformStyleDoes_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("short group box") << Kind::GroupBox << QSize(200, 40);
        QTest::newRow("group box of one band and a row") << Kind::GroupBox << QSize(200, 96);
        QTest::newRow("tall group box") << Kind::GroupBox << QSize(400, 700);
        QTest::newRow("tall titled group box") << Kind::TitledGroupBox << QSize(300, 333);
        QTest::newRow("short scroll bar") << Kind::VerticalScrollBar << QSize(14, 60);
        QTest::newRow("tall scroll bar") << Kind::VerticalScrollBar << QSize(14, 517);
        QTest::newRow("wide scroll bar") << Kind::HorizontalScrollBar << QSize(517, 16);
    }
    void drawsAsThePlatformStyleDoes() {
        QFETCH(Kind, kind);
        QFETCH(QSize, size);
        const std::unique_ptr<QStyle> platform = platformStyle();
        const auto ours = makeWidget(kind, size);
        const auto theirs = makeWidget(kind, size);
        theirs->setStyle(platform.get());
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            QVERIFY2(drawn(ours.get(), ratio) == drawn(theirs.get(), ratio),
                     qPrintable(QStringLiteral("differs at device pixel ratio %1").arg(ratio)));
        }
        // Parts of it, as a window repaints them when something on or over
        // it changes: edges of bands fall inside them.
        const QRegion parts[] = {QRect(0, size.height() / 4, size.width(), size.height() / 2),
                                 QRegion(0, 30, size.width(), size.height() / 3) +
                                     QRegion(size.width() / 3, size.height() / 2, size.width() / 2, 90)};
        for (const QRegion& part : parts) QVERIFY(drawn(ours.get(), 1, part) == drawn(theirs.get(), 1, part));
    }
};

QTEST_MAIN(ApplicationStyleTest)
#include "applicationstyle_test.moc"
