// Run by the build: opens every screen of the shell (the welcome screen and
// the terms a run starts with, Home, the guidelines and the about page)
// offscreen as a run opens them, lets their layouts settle, and draws each
// picture they show at the size it has there, at device pixel ratios 1 and
// 2, with the pictures' own drawing. Writes the drawings, and each source's
// own size, under the names a run looks for, beside the resource list it
// writes last, which names them; and the picture the application's style
// frames group boxes with, as Qt reads it.
//
//   ocuvance_draw_pictures folder/pictures.qrc

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "shell/applicationstyle.h"
#include "shell/drawnpictures.h"
#include "shell/navigator.h"
#include "shell/picture.h"
#include "shell/screens.h"

namespace {

// The scale factors desktops are most often set to.
constexpr qreal kScales[] = {1.0, 2.0};

bool write(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder/pictures.qrc\n", argv[0]);
        return 2;
    }
    // No window of the build's shows on the developer's desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString list = QString::fromLocal8Bit(argv[1]);
    const QDir folder = QFileInfo(list).dir();

    ocu::Navigator& screens = ocu::Navigator::instance();
    ocu::registerShellScreens(screens);
    std::vector<std::pair<QString, QSize>> shown;
    for (const QString& name : screens.registeredScreens()) {
        QWidget* screen = screens.open(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const ocu::Picture* picture : screen->findChildren<ocu::Picture*>()) {
            if (picture->source().isEmpty() || !picture->isVisibleTo(screen)) continue;
            const std::pair<QString, QSize> drawing(picture->source(), picture->size());
            if (std::find(shown.begin(), shown.end(), drawing) == shown.end()) shown.push_back(drawing);
        }
    }

    // Each name written once; its content made only then.
    QStringList names;
    bool failed = false;
    const auto store = [&](const QString& name, const auto& content) {
        if (failed || name.isEmpty() || names.contains(name)) return;
        if (!write(folder.filePath(name), content())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(folder.filePath(name)));
            failed = true;
            return;
        }
        names << name;
    };
    for (const auto& drawing : shown) {
        const QString& source = drawing.first;
        const QSize size = drawing.second;
        for (const qreal scale : kScales) {
            const QSize pixels = ocu::devicePixels(size, scale);
            store(ocu::drawnPixelsName(source, pixels),
                  [&] { return ocu::encodeDrawnPixels(ocu::drawSvg(source, pixels)); });
        }
        store(ocu::drawnSizeName(source), [&] { return ocu::encodeDrawnSize(ocu::svgDefaultSize(source)); });
    }
    // The picture the style frames group boxes with, as Qt reads it into a
    // pixmap.
    const QString frame = ocu::groupBoxFramePicture();
    const QImage framePixels = QPixmap(frame).toImage();
    if (!framePixels.isNull()) {
        store(ocu::drawnPixelsName(frame, framePixels.size()), [&] { return ocu::encodeDrawnPixels(framePixels); });
        store(ocu::drawnSizeName(frame), [&] { return ocu::encodeDrawnSize(framePixels.size()); });
    }
    if (failed) return 1;

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& name : names) qrc += "  <file>" + name.toHtmlEscaped().toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    if (!write(list, qrc)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
