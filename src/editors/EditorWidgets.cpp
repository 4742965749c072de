/*
 * Stateless helpers for building editor controls: object names in control array form, the shared
 * font, list filling and selection, label captions and closing an editor through its MDI frame
 * when it has one.
 */
#include "editors/EditorWidgets.h"

#include <QMdiSubWindow>

namespace vrt {

QString MemberName(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(index);
}

void UseEditorFont(QWidget* form) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    form->setFont(font);
}

void FillList(QComboBox* combo, const std::vector<std::string>& items) {
    combo->clear();
    for (const auto& item : items) combo->addItem(QString::fromStdString(item));
}

void ShowEntry(QComboBox* combo, int index) {
    // An index at or past the end shows no selection rather than an entry that does not exist.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

void CaptionAndAlign(QLabel* label, const char* caption, const QWidget* control, int gapTwips) {
    label->setText(QString::fromUtf8(caption));
    AlignLabel(label, control, gapTwips);
    // Centres the label vertically after AlignLabel, because AlignLabel moves it only
    // horizontally.
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
}

void CloseEditor(QWidget* editor) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
        sub->close();
    else
        editor->close();
}

}  // namespace vrt
