#pragma once
// The Kestrel signalling window: the radio's own fleet and ID, baud rate and
// timing (settings page), and the fleet list of up to eight fleet/ID pairs
// (a grid edited through a box that moves over the cell). Every change goes
// straight into the working record.
#include <QString>
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vrt {

class FrmKestrel : public QWidget {
    Q_OBJECT
public:
    static constexpr int FleetRows = 9;  // heading row + list positions 1..8
    static constexpr int FleetCol = 1;
    static constexpr int IdCol = 2;

    FrmKestrel(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmKestrel() override;

    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void FillLists();
    void ApplyCaptions();
    void ShowRecord();

    void Combo1_Click(int index);
    void FleetChosen();
    void IdChosen();
    void Check1_Click();
    void StoreCell();
    void OpenEditBox();
    bool FilterKey(QKeyEvent* key);

    // The blank entry that stands for "no own fleet" at the top of a list.
    static bool HasBlank(const QComboBox* combo);
    static void RemoveBlank(QComboBox* combo);
    QString AllWord() const;

    AppContext& ctx_;
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    int editRow_ = 0;  // the cell the edit box edits; none until it first opens
    int editCol_ = 0;
    QString openedText_;  // the cell's text when the box opened over it
};

}  // namespace vrt
