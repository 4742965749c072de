#pragma once
// The key and mouse rules of an editor text box: the clipboard keys, the
// context menu, the middle-button paste, drops and input methods are refused;
// Enter moves the focus on as Tab does; every typed character goes through
// the box's character filter, which may replace it or refuse it.
#include <QChar>
#include <QObject>
#include <functional>

class QLineEdit;

namespace vrt {

// Returns the character to enter for a typed one, or a null QChar to refuse it.
using TextCharFilter = std::function<QChar(QChar)>;

// Passes the ASCII characters (codes 0..127) and refuses every other one.
QChar AsciiOnly(QChar c);
// The DTMF code filter: 0-9 * # and A-D (a-d entered as A-D).
QChar DtmfCodeOnly(QChar c);

// Applies the rules to the box (the filter object is a child of the box).
// This is also the "hook" of the box: no context menu from now on.
void InstallTextBoxKeys(QLineEdit* box, TextCharFilter filter);
// Gives the box its context menu back.
void RemoveTextBoxKeys(QLineEdit* box);

}  // namespace vrt
