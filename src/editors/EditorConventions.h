#pragma once
// What every editor and small dialog shares: the Close/Help and OK/Cancel
// captions, label alignment against the control a label stands before, and
// the text box rules (no clipboard keys, no context menu, Enter moves on).
#include <QLineEdit>
#include <QWidget>

#include "texts/Texts.h"

namespace vrt {

// Captions of the children named CommandClose and CommandHelp.
void SetCloseHelpCaptions(QWidget* form, const Texts& texts);
// Captions of the children named Command1 (OK) and Command2 (Cancel).
void SetOkCancelCaptions(QWidget* form, const Texts& texts);

// Moves the label so that its right edge lies gapTwips to the left of the
// control (the label first sizes itself to its caption).
void AlignLabel(QWidget* label, const QWidget* control, int gapTwips = 100);
int TwipsToPixels(int twips);

// No context menu on the right button.
void HookTextMenu(QLineEdit* box);
void UnhookTextMenu(QLineEdit* box);

// Key filter for the DTMF code boxes: 0-9 * # pass, a-d become A-D,
// other printable characters are refused. Returns the character to enter,
// or 0 to discard the key.
char FilterDtmfCodeChar(char c);

// True for Ctrl+C, Ctrl+V, Ctrl+X, Shift+Insert, Shift+Delete, Ctrl+Insert:
// an editor text box discards them.
bool IsClipboardKey(const class QKeyEvent* event);

}  // namespace vrt
