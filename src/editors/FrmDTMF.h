#pragma once
// The DTMF window: how the radio sends DTMF (encode page), how it decodes it
// (decode page, with the remote stun settings) and the eight autodial
// memories (a grid edited through a box that moves over the cell). Every
// change goes straight into the working record.
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vrt {

class FrmDTMF : public QWidget {
    Q_OBJECT
public:
    static constexpr int AutodialRows = 9;  // heading row + memories 1..8

    FrmDTMF(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmDTMF() override;

    // The grid row whose memory the edit box edits; 0 until it first opens.
    int EditRow() const { return editRow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FillLists();
    void ApplyCaptions();
    void ShowRecord();

    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Combo3_Click();
    void Check1_Click();
    void Check2_Click();
    void Text1_Check();
    void Text2_Store();
    void StoreAutodial();
    void OpenEditBox();
    void MSFlexGrid1_Click();

    // Key rules of the boxes; true when the key is consumed.
    bool FilterKey(QLineEdit* box, class QKeyEvent* key);

    AppContext& ctx_;
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    std::array<QLabel*, 5> Label2{};
    QLineEdit* Text1 = nullptr;
    std::array<QComboBox*, 4> Combo2{};
    QCheckBox* Check2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 2> Label3{};
    QLineEdit* Text2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    bool firstClick_ = true;  // row 1 is current at load: its first click opens the box
    int editRow_ = 0;
    bool checkingId_ = false;  // the ID check's message box is up
};

}  // namespace vrt
