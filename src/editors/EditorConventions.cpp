/*
 * Holds the helpers every editor window calls: button captions looked up by child object name, the
 * twip-to-pixel conversion and the label alignment built on it, context menu switching for text
 * boxes, the DTMF key filter and the clipboard key test. None of them keeps state. The pixel
 * conversion reads the primary screen's DPI on each call.
 */
#include "editors/EditorConventions.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QGuiApplication>

#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"

namespace vrt {

namespace {

void SetButtonText(QWidget* form, const char* name, const QString& caption) {
    // A form with no child of that name keeps its buttons unchanged.
    if (auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(name))) button->setText(caption);
}

}  // namespace

void SetCloseHelpCaptions(QWidget* form, const Texts& texts) {
    SetButtonText(form, "CommandClose", QString::fromUtf8(texts(texts::main::CloseButton)));
    SetButtonText(form, "CommandHelp", QString::fromUtf8(texts(texts::main::HelpButton)));
}

void SetOkCancelCaptions(QWidget* form, const Texts& texts) {
    SetButtonText(form, "Command1", QString::fromUtf8(texts(texts::msg::OkButton)));
    SetButtonText(form, "Command2", QString::fromUtf8(texts(texts::msg::CancelButton)));
}

int TwipsToPixels(int twips) {
    // 1440 twips per inch at the screen's logical DPI.
    double dpi = 96.0;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInchX();
    // Without a screen it falls back to 96 DPI and rounds half up. So at 96 DPI, 1440 twips give
    // 96 pixels and 100 twips give 7.
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

void AlignLabel(QWidget* label, const QWidget* control, int gapTwips) {
    // Sizing first makes width() the caption's width, so the right edge lands exactly gapTwips
    // before the control. Only x changes.
    label->adjustSize();
    const int x = control->x() - label->width() - TwipsToPixels(gapTwips);
    label->move(x, label->y());
}

void HookTextMenu(QLineEdit* box) { box->setContextMenuPolicy(Qt::NoContextMenu); }

void UnhookTextMenu(QLineEdit* box) { box->setContextMenuPolicy(Qt::DefaultContextMenu); }

char FilterDtmfCodeChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u > 127) return 0;
    // Control codes pass unchanged so that Backspace and similar keys still work. Bytes above 127
    // are refused.
    if (u < 32 || u == 127) return c;
    if ((c >= '0' && c <= '9') || c == '*' || c == '#') return c;
    if (c >= 'a' && c <= 'd') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'D') return c;
    return 0;
}

bool IsClipboardKey(const QKeyEvent* event) {
    // Tests both the platform's standard copy, paste and cut sequences and the explicit Ctrl+C/V/X
    // and Shift+Insert combinations.
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Cut) ||
           (event->modifiers() & Qt::ShiftModifier && event->key() == Qt::Key_Insert) ||
           (event->modifiers() & Qt::ControlModifier &&
            (event->key() == Qt::Key_C || event->key() == Qt::Key_V || event->key() == Qt::Key_X));
}

}  // namespace vrt
