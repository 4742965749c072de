#pragma once
// The optional features window: time-out timer, squelch, voice annunciation,
// battery save, beep, the VOX group and clone mode. Every choice goes straight
// into the working record. Microphone sensitivity, the scrambler flags and the
// PTT ID group are kept in the window, hidden: they are still shown and stored.
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vrt {

class FrmOptFeatures : public QWidget {
public:
    FrmOptFeatures(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmOptFeatures() override;

    // True when index lies past the last entry of the list (a negative index
    // counts as inside).
    static bool NotInComboList(const QComboBox* combo, int index);
    // 1 enables the VOX gain and delay lists and the three VOX options; any
    // other value disables them.
    void EnableVOX(int value);
    // Stores field `item` (1..20, record order) from its control.
    void SaveOptFeat(int item);

private:
    void BuildControls();
    void FillOptLists();
    void SetOptCaptions();
    void ShowOptFeat();
    void HookTextBoxes();
    void ConnectControls();
    void EnableTxCode(int timing);
    // Leaving code box i stores it only while the record still holds what
    // the box last showed or stored: a window closed after the record was
    // replaced must not write its old code into the new one.
    void LeaveCodeBox(int i);

    AppContext& Ctx;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    std::array<QCheckBox*, 4> Check1{};
    QGroupBox* Frame1 = nullptr;  // PTT ID
    std::array<QLabel*, 4> Label2{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLineEdit*, 2> Text1{};
    QGroupBox* Frame2 = nullptr;  // VOX
    std::array<QCheckBox*, 4> Check2{};
    std::array<QLabel*, 2> Label3{};
    std::array<QComboBox*, 2> Combo3{};
    QGroupBox* Frame3 = nullptr;  // Mode
    QCheckBox* Check3 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    std::array<FixedText<16>, 2> SeenCode;  // the codes as last shown or stored
};

}  // namespace vrt
