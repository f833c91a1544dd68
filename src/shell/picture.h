#pragma once
// A drawing from the application's pictures, stretched to its box and
// drawn from its vector source at any scale, or taken as the build drew it
// where a screen shows it at a size the build knew (shell/drawnpictures.h).

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace ocu {

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
public:
    explicit Picture(QWidget* parent = nullptr);
    QString source() const { return source_; }
    // A resource path such as ":/pictures/iris.svg".
    void setSource(const QString& source);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
};

// How a picture draws itself on screen, shared with the build, which draws
// the start-up screens' pictures ahead with these very functions so that
// its pixels are the ones a run would draw.

// The device pixels a picture of that size covers at that device pixel ratio.
QSize devicePixels(QSize size, qreal scale);
// The drawing's own size, as its SVG gives it.
QSize svgDefaultSize(const QString& source);
// The drawing stretched to fill that many device pixels, premultiplied ARGB
// on a transparent ground.
QImage drawSvg(const QString& source, QSize pixels);

}  // namespace ocu
