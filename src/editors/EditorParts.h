#pragma once
// What the DTMF, Kestrel and test frequency windows build alike: text boxes
// whose key rules depend on the box's state (so each window classifies the
// key and decides), grid edit boxes placed over a cell, and the Close and
// Help buttons.
#include <QLineEdit>
#include <utility>

class QKeyEvent;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

namespace vrt {

// Limits the box to maxLength characters, refuses drag-and-drop and input
// method text (which would pass by the key filter) and installs `filter`
// for its keys and focus changes.
void SetUpEditorBox(QLineEdit* box, int maxLength, QObject* filter);

// A key press in an editor text box, after the rules every box shares.
struct BoxKey {
    enum Kind {
        Pass,       // no character (cursor keys, Delete, Tab): the box handles it
        Discard,    // clipboard keys and characters outside 0..127
        Enter,      // the window decides where the focus goes
        Control,    // a control code (Backspace and the like)
        Printable,  // a character from 32 to 126, in Char
    };
    Kind What = Pass;
    char Char = 0;
};
BoxKey ClassifyBoxKey(const QKeyEvent* key);

// Enters `out` in place of the typed character `typed` (for filters that
// change a character, such as a-d into A-D). Returns true: the key press is
// consumed either way.
bool EnterInstead(QLineEdit* box, char typed, char out);

// Opens a grid's edit box over a cell: the cell's text, placed over the
// cell (narrower by cutPixels), shown, focused, its text selected when
// there is any.
void OpenBoxOverCell(QLineEdit* box, const QTableWidget* grid, int row, int col, int cutPixels = 0);
// Selects the box's text once the focus change that is under way is done
// (a click into the box would otherwise put the cursor back).
void SelectAllAfterFocus(QLineEdit* box);

// CommandClose and CommandHelp (in this order) side by side, the right one
// ending at `right`, both at `top`; the captions come with the window's.
std::pair<QPushButton*, QPushButton*> AddCloseHelpButtons(QWidget* form, int right, int top);

}  // namespace vrt
