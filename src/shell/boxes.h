#pragma once
// How the application's boxes behave beyond what Qt gives them by default.

class QComboBox;
class QLineEdit;
class QPushButton;
class QString;

namespace ocu {

// A drop-down from whose list the user chooses: a click anywhere on the box
// opens the list below it, and nothing can be typed over the choice. It is
// drawn as a field, so that its background shows exactly the colour given,
// and besides its items it can show a text only the program writes ("0").
void makeChoiceOnly(QComboBox* box);

// Shows the text in a choice-only box: the item of that text, or the text
// alone when it is not one of the items.
void showText(QComboBox* box, const QString& text);

// The text a choice-only box shows: its item, or the text the program wrote.
QString shownText(const QComboBox* box);

// A box whose number may be longer than the box shows its beginning, not its
// tail, whenever the program writes it (3.33333333333333 reads "3.333...").
void showsItsStart(QLineEdit* box);

// Return in the box does what leaving it and clicking the button would:
// the box's own reaction to losing the focus runs first, and when it keeps
// the focus in the box (a refused value, with its message) nothing more
// happens; otherwise the button is pressed.
void returnPresses(QLineEdit* box, QPushButton* button);

}  // namespace ocu
