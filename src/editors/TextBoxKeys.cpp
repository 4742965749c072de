/*
 * Adds editor rules to a line edit through an event filter object owned by the box. The filter
 * refuses clipboard keys, input methods, drops and middle-button clicks, turns Enter into a Tab,
 * and passes every typed character through a filter given by the caller. InstallTextBoxKeys also
 * hooks the text menu and turns off drops and input methods on the widget itself.
 * RemoveTextBoxKeys only unhooks the menu and leaves the filter installed.
 */
#include "editors/TextBoxKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "editors/EditorConventions.h"

namespace vrt {

namespace {

class TextBoxKeyFilter final : public QObject {
public:
    TextBoxKeyFilter(QLineEdit* box, TextCharFilter filter)
        : QObject(box), Box(box), Filter(std::move(filter)) {
        setObjectName(QStringLiteral("TextBoxKeys"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts only on the box it was made for.
        if (watched != Box) return false;
        switch (event->type()) {
            // Handling ShortcutOverride as well catches clipboard chords before a window shortcut
            // can take them.
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
                return OnKey(static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                // The middle button pastes the selection on X11.
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
            default:
                return false;
        }
    }

private:
    bool OnKey(QKeyEvent* key) {
        const bool press = key->type() == QEvent::KeyPress;
        if (IsClipboardKey(key)) {
            // Claim the override so no window shortcut acts on it either.
            key->accept();
            return true;
        }
        // A ShortcutOverride for any other key is left alone, so shortcuts still work.
        if (!press) return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The synthetic Tab goes to the box, which moves the focus as a typed Tab would.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(Box, &tab);
            return true;
        }
        // A box enters no text for a Control chord (its own shortcuts act);
        // every other key with printable text goes through the filter.
        if (key->modifiers() & Qt::ControlModifier) return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        QString entered;
        // Example: a filter mapping 'a' to 'A' gives "A", which differs from "a", so "A" is
        // inserted and the key is swallowed. If every character is refused, nothing is inserted
        // and the key is still swallowed.
        for (QChar c : text) {
            const QChar mapped = Filter(c);
            if (!mapped.isNull()) entered.append(mapped);
        }
        // An unchanged text lets the box do its normal handling, such as replacing the selection.
        if (entered == text) return false;  // the box takes the key as it is
        if (!entered.isEmpty()) Box->insert(entered);
        return true;
    }

    QLineEdit* Box;
    TextCharFilter Filter;
};

}  // namespace

QChar AsciiOnly(QChar c) {
    // A null QChar tells the key filter to refuse the character.
    return c.unicode() <= 127 ? c : QChar();
}

QChar DtmfCodeOnly(QChar c) {
    if (c.unicode() > 127) return {};
    // A zero result from FilterDtmfCodeChar becomes a null QChar, which refuses the key.
    return QChar::fromLatin1(FilterDtmfCodeChar(c.toLatin1()));
}

void InstallTextBoxKeys(QLineEdit* box, TextCharFilter filter) {
    HookTextMenu(box);
    box->setAcceptDrops(false);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new TextBoxKeyFilter(box, std::move(filter)));
}

void RemoveTextBoxKeys(QLineEdit* box) {
    UnhookTextMenu(box);
}

}  // namespace vrt
