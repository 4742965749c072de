#pragma once
// Every setting of one channel at once, including those the grid does not
// show. Modeless; it follows the grid's edit row, or the channel picked in its
// own channel list. Every change is stored at once through SetChannelField
// and every control is re-read from the record after each store.
#include <QPointer>
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vrt {

class frmCommChInfo;

class FrmCHInfoEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int ListCount = 9;    // Combo2_0 .. Combo2_8
    static constexpr int LabelCount = 11;  // Label2_0 .. Label2_10
    static constexpr int CheckCount = 3;   // Check1_0 .. Check1_2

    // grid: the channel grid this dialog follows, or nullptr for a dialog
    // that shows the channel chosen in its own list.
    FrmCHInfoEdit(AppContext& ctx, frmCommChInfo* grid, QWidget* parent = nullptr);
    ~FrmCHInfoEdit() override;

    // Shows a channel in every control. With sync the channel is the grid's
    // edit row; otherwise the one chosen in Combo1.
    void SetGridEditData(bool sync);
    // The channel shown (1..16).
    int ChannelNo() const;

    // The column SetChannelField receives for Combo2_n.
    static int ColumnOfList(int n);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyTexts();
    void LayoutControls();
    void ShowEmptySlot();
    void ShowChannel(int chNo);
    void RebuildDependentLists();
    void SetList(QComboBox* list, const QStringList& entries);
    void ShowValue(QComboBox* list, const QString& text);
    void SetBlank(QComboBox* list);
    void SetBlankLook(QWidget* w, bool blank);
    void OnListActivated(int n);
    void OnCheckClicked(int i);
    void StoreText(QLineEdit* box, int column);
    void Store(int column, const QString& value);

    AppContext& Ctx;
    QPointer<frmCommChInfo> Grid;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QLabel*, LabelCount> Label2{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    std::array<QComboBox*, ListCount> Combo2{};
    std::array<QCheckBox*, CheckCount> Check1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    // While clear, list and check box clicks store nothing.
    bool Armed = false;
    bool Storing = false;
};

}  // namespace vrt
