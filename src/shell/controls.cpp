/*
 * Helpers every screen uses to drive its controls from code, place them in millimetres, react to
 * focus and show a message. Millimetres become pixels at 96 per inch. The exact millimetres are
 * kept as dynamic properties on each widget, so geometryMm gives back what placeMm set rather than
 * its rounding to pixels. Where no value was placed, the form's designed properties are used, and
 * failing those the pixel geometry. placeAsDesigned is called after setupUi to turn the designed
 * properties into pixels, and each focus reaction is an event filter that the control owns.
 */
#include "shell/controls.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>
#include <initializer_list>

#include "shell/rules/messages.h"
#include "shell/rules/numbers.h"

namespace ocu {

void press(QPushButton* button) {
    Q_ASSERT(button != nullptr);
    // Emitting the signal directly, rather than calling click(), runs the connected reactions even
    // when the button is disabled or hidden; false is the checked state a non-checkable button
    // reports.
    emit button->clicked(false);
}

void select(QRadioButton* option) {
    Q_ASSERT(option != nullptr);
    option->setChecked(true);  // works for disabled and hidden options alike
    // true matches the checked state just set, as a user's click on an option would report it.
    emit option->clicked(true);
}

void deselect(QRadioButton* option) {
    Q_ASSERT(option != nullptr);
    // An option that is not selected leaves its frame's selection as it is.
    if (!option->isChecked()) return;
    // An exclusive frame refuses to let go of its selected option.
    QButtonGroup* group = option->group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool exclusive = option->autoExclusive();
    // Both the group's and the option's own exclusivity refuse to uncheck the last checked option,
    // so both are switched off together and then restored, keeping later clicks exclusive.
    if (group != nullptr) group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
    if (group != nullptr) group->setExclusive(groupExclusive);
}

void ownTabStop(QWidget* innerFrame) {
    Q_ASSERT(innerFrame != nullptr);
    // The group is a child of the frame and goes with it; only direct children join, so options of
    // frames nested deeper keep their own Tab stop.
    auto* group = new QButtonGroup(innerFrame);
    for (QRadioButton* option : innerFrame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        group->addButton(option);
    }
}

void keepShaped(QPlainTextEdit* box) {
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        // Only blocks that exist now are covered, which is why this must follow setting the text.
        block.layout()->setCacheEnabled(true);
    }
}

double leadingNumberOf(const QLineEdit* box) { return leadingNumber(box->text().toStdString()); }

std::optional<double> numberOrComplain(QLineEdit* box, const QString& what) {
    // The whole text must be a number, unlike leadingNumberOf, which reads only its start.
    const auto number = wholeNumber(box->text().toStdString());
    if (number) return number;
    showMessage(box, QString::fromStdString(notANumberMessage(what.toStdString())));
    // This reason is neither a window change nor a popup, so reactions added by onFocusIn do run
    // for it.
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

namespace {
// 96 pixels per inch over 25.4 mm per inch is about 3.7795 pixels per mm; 10 mm gives
// qRound(37.795) = 38 px.
constexpr double kPxPerMm = 96.0 / 25.4;

// Where a measure of a control is kept: set by placeMm, else as the form
// designs it.
struct Kept {
    const char* placed;
    const char* designed;
};
constexpr Kept kLeft{"ocuLeftMm", "leftMm"};
constexpr Kept kTop{"ocuTopMm", "topMm"};
constexpr Kept kWidth{"ocuWidthMm", "widthMm"};
constexpr Kept kHeight{"ocuHeightMm", "heightMm"};

// The placed value wins over the designed one; with neither, pixels are converted back, so 38 px
// reads as about 10.054 mm.
double stored(const QWidget* widget, Kept measure, int px) {
    for (const char* property : {measure.placed, measure.designed}) {
        const QVariant value = widget->property(property);
        if (value.isValid()) return value.toDouble();
    }
    return pxToMm(px);
}
}  // namespace

int mmToPx(double mm) { return qRound(mm * kPxPerMm); }
double pxToMm(int px) { return px / kPxPerMm; }

void placeMm(QWidget* widget, double left, double top) {
    widget->setProperty(kLeft.placed, left);
    widget->setProperty(kTop.placed, top);
    widget->move(mmToPx(left), mmToPx(top));
}

void placeMm(QWidget* widget, double left, double top, double width, double height) {
    widget->setProperty(kWidth.placed, width);
    widget->setProperty(kHeight.placed, height);
    widget->resize(mmToPx(width), mmToPx(height));
    // Position is set after the size, and the left and top millimetres are stored by the other
    // overload.
    placeMm(widget, left, top);
}

// The stored top is reused rather than y(), so a top of 10.0 mm is not changed to the 10.054 that
// its 38 px would read as.
void setLeftMm(QWidget* widget, double left) { placeMm(widget, left, stored(widget, kTop, widget->y())); }

void setTopMm(QWidget* widget, double top) { placeMm(widget, stored(widget, kLeft, widget->x()), top); }

QRectF geometryMm(const QWidget* widget) {
    const QRect px = widget->geometry();
    double left = stored(widget, kLeft, px.x());
    double top = stored(widget, kTop, px.y());
    double width = stored(widget, kWidth, px.width());
    double height = stored(widget, kHeight, px.height());
    // A widget moved or resized by other means no longer has the stored values.
    if (mmToPx(left) != px.x()) left = pxToMm(px.x());
    if (mmToPx(top) != px.y()) top = pxToMm(px.y());
    if (mmToPx(width) != px.width()) width = pxToMm(px.width());
    if (mmToPx(height) != px.height()) height = pxToMm(px.height());
    return {left, top, width, height};
}

void setClientSizeMm(QWidget* screen, double width, double height) {
    screen->setProperty(kWidth.placed, width);
    screen->setProperty(kHeight.placed, height);
    // A fixed size also keeps the user from resizing the screen.
    screen->setFixedSize(mmToPx(width), mmToPx(height));
}

void placeAsDesigned(QWidget* screen) {
    // The screen is sized only when the form gives a width or a height; a missing one is read back
    // from the current pixels.
    if (screen->property(kWidth.designed).isValid() || screen->property(kHeight.designed).isValid()) {
        setClientSizeMm(screen, stored(screen, kWidth, screen->width()), stored(screen, kHeight, screen->height()));
    }
    // A control's designed millimetres stay in its form's properties, where
    // geometryMm reads them; only its pixels are set here, and only where the
    // form's differ from them.
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        // Asking a control by name for a property it lacks searches its
        // classes' own properties first: most controls have no designed
        // place, and no property of their own at all.
        if (control->dynamicPropertyNames().isEmpty()) continue;
        const QRect px = control->geometry();
        const QRect designed(mmToPx(stored(control, kLeft, px.x())), mmToPx(stored(control, kTop, px.y())),
                             mmToPx(stored(control, kWidth, px.width())),
                             mmToPx(stored(control, kHeight, px.height())));
        // Geometry is set only where it differs, so untouched controls get no move or resize
        // events.
        if (designed != px) control->setGeometry(designed);
    }
}

namespace {

// An event filter parented to the control, so it is deleted with it; it runs the reaction for one
// focus event type.
class FocusReaction : public QObject {
public:
    FocusReaction(QWidget* control, QEvent::Type type, std::function<void()> reaction)
        : QObject(control), type_(type), reaction_(std::move(reaction)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus that changes only because a window was activated or a popup opened is skipped,
            // so switching screens or opening a drop-down runs no reaction.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                reaction_();
            }
        }
        // The base filter's result lets the event still reach the control.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> reaction_;
};

}  // namespace

void onFocusIn(QWidget* control, std::function<void()> reaction) {
    // The filter is owned by the control through its QObject parent.
    new FocusReaction(control, QEvent::FocusIn, std::move(reaction));
}

void onFocusOut(QWidget* control, std::function<void()> reaction) {
    new FocusReaction(control, QEvent::FocusOut, std::move(reaction));
}

void showMessage(QWidget* over, const QString& text) {
    // The box belongs to the window of `over`, or to no window when over is null.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle), text, QMessageBox::Ok,
                    over != nullptr ? over->window() : nullptr);
    box.setObjectName(QStringLiteral("OcuvanceMessage"));
    // ApplicationModal blocks input to every window of the application until OK is pressed.
    box.setWindowModality(Qt::ApplicationModal);
    // Plain text shows the message literally, so no markup in it is interpreted.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ocu
