/*
 * Provides the parts the DTMF, Kestrel and test frequency windows share. These are the setup of a
 * filtered edit box and the sorting of a key press into a BoxKey kind, which the window then acts
 * on. They also place an edit box over a grid cell through FlexGrid's cell geometry and create the
 * Close/Help pair that SetCloseHelpCaptions later finds by name.
 */
#include "editors/EditorParts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "editors/EditorConventions.h"
#include "editors/FlexGrid.h"

namespace vrt {

void SetUpEditorBox(QLineEdit* box, int maxLength, QObject* filter) {
    box->setMaxLength(maxLength);
    box->setAcceptDrops(false);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(filter);
}

BoxKey ClassifyBoxKey(const QKeyEvent* key) {
    // Tab and Backtab are tested before anything else, so focus movement is never discarded.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return {};
    if (IsClipboardKey(key)) return {BoxKey::Discard};
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return {BoxKey::Enter};
    const QString text = key->text();
    // Keys without text, such as cursor keys, return Pass. Text of more than one character is
    // discarded.
    if (text.isEmpty()) return {};
    if (text.size() != 1) return {BoxKey::Discard};
    const char16_t code = text.at(0).unicode();
    if (code > 127) return {BoxKey::Discard};
    if (code < 32 || code == 127) return {BoxKey::Control, static_cast<char>(code)};
    return {BoxKey::Printable, static_cast<char>(code)};
}

bool EnterInstead(QLineEdit* box, char typed, char out) {
    // Returns false only when out equals typed, which leaves the key to the box. An out of 0
    // consumes the key and enters nothing.
    if (out != 0 && out != typed) box->insert(QString(QChar(out)));
    return out != typed;
}

void OpenBoxOverCell(QLineEdit* box, const QTableWidget* grid, int row, int col, int cutPixels) {
    const QRect cell = CellRectInParent(grid, row, col);
    box->setText(CellText(grid, row, col));
    box->setGeometry(cell.x(), cell.y(), cell.width() - cutPixels, cell.height());
    box->show();
    box->raise();
    box->setFocus();
    if (!box->text().isEmpty()) box->selectAll();
}

void SelectAllAfterFocus(QLineEdit* box) {
    // Queued, the selection runs after the pending focus handling has finished.
    if (!box->text().isEmpty()) QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
}

std::pair<QPushButton*, QPushButton*> AddCloseHelpButtons(QWidget* form, int right, int top) {
    // Sizes are pixels, not twips. Example: right = 400 puts Close at x 210 to 300 and Help at x
    // 310 to 400.
    constexpr int width = 90, height = 30, gap = 10;
    auto* close = new QPushButton(form);
    close->setObjectName(QStringLiteral("CommandClose"));
    close->setGeometry(right - 2 * width - gap, top, width, height);
    auto* help = new QPushButton(form);
    help->setObjectName(QStringLiteral("CommandHelp"));
    help->setGeometry(right - width, top, width, height);
    return {close, help};
}

}  // namespace vrt
