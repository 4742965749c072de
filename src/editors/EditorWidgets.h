#pragma once
// Small helpers the editor windows use to build their controls: controls
// placed in twips and named as their control array members ("Combo1_2"),
// lists filled from the shown-value tables, labels aligned to their control.
#include <QComboBox>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

namespace vrt {

// "Combo1" and 2 -> "Combo1_2".
QString MemberName(const char* array, int index);

// Creates a child of parent named name, at left/top with width/height, all
// in twips.
template <class W>
W* PlaceControl(QWidget* parent, const QString& name, int left, int top, int width, int height);

// The window font of the editors.
void UseEditorFont(QWidget* form);

void FillList(QComboBox* combo, const std::vector<std::string>& items);
// Shows the entry at index; -1 shows no selection.
void ShowEntry(QComboBox* combo, int index);
// Sets the caption and aligns the label before control (gap in twips),
// centred on the control's row.
void CaptionAndAlign(QLabel* label, const char* caption, const QWidget* control, int gapTwips);

// Closes an editor: its MDI sub-window when it sits in one, else the widget.
void CloseEditor(QWidget* editor);

}  // namespace vrt

#include "editors/EditorConventions.h"

template <class W>
W* vrt::PlaceControl(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return w;
}
