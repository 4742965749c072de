#pragma once
// What the two radio information windows share: the labels, the model code
// and frequency lists and the serial number box, filled from a record's view
// and read back into one.
#include <QString>
#include <initializer_list>

#include "link/RadioInfo.h"
#include "texts/Texts.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vrt {

struct RadioInfoBoxes {
    QLabel* Label1[4] = {};
    QComboBox* Combo1_0 = nullptr;  // model code
    QComboBox* Combo1_1 = nullptr;  // frequency
    QLineEdit* Text1_0 = nullptr;   // serial number
    QLineEdit* Text1_1 = nullptr;   // version (the set window only)
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;  // no action of its own
    QGridLayout* Grid = nullptr;

    // Builds the boxes, Close and Help on form; withVersion adds the version row.
    static RadioInfoBoxes Build(QWidget* form, const Texts& texts, bool withVersion);
    // A button of the window's own (not a default button).
    static QPushButton* AddButton(QWidget* form, const char* name, const QString& caption);
    // The window's layout: the boxes, then a row of the given buttons, and
    // Close and Help at its right.
    void Arrange(QWidget* form, std::initializer_list<QPushButton*> buttons) const;

    // Show-fields.
    void Show(const link::RadioInfoView& view);
    // Fill-frequency-list: the entries of the model code, the first shown.
    void FillFrequencyList(const QString& modelCode);
    // What the boxes show now.
    link::RadioInfoView View() const;
};

}  // namespace vrt
