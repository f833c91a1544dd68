#pragma once
// The application's style: the platform's, drawing exactly as it does, with
// what Ocuvance's screens ask beyond it.

class QComboBox;
class QString;

namespace ocu {

// Makes it the application's style; a run sets it before its first window,
// so that no window is drawn twice.
void useApplicationStyle();

// The style draws the drop-down as a field, in exactly the colour it is
// given, with its list below it (shell/boxes.h).
void drawAsChoiceOnly(QComboBox* box);

// The picture Qt's Fusion style frames group boxes with. The build keeps its
// pixels (shell/drawnpictures.h), and the style hands them to Fusion as it
// starts: reading a picture through Qt's image readers loads every
// image-format plugin the first time, which would be the only picture a run
// reads before Home.
QString groupBoxFramePicture();

}  // namespace ocu
