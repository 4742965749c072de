#pragma once
// The channel grid: one row per channel slot (1..16), one column per main
// channel setting, edited in place by a floating editor laid over the current
// cell. The record is the truth: every edit goes through SetChannelField and
// the row is redrawn from the record right after.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vrt {

class FrmCHInfoEdit;

// The text a grid cell or a dialog control shows for one column (1..15) of a
// channel slot; empty for an empty slot.
QString ChannelFieldText(const AppContext& ctx, int chNo, int column);
// The tone list: the None word, the QT tones, the DQT codes "N", then "I".
QStringList ToneListEntries(const Texts& texts);
// The entry of a channel slot in the working record, or nullptr.
const ChannelEntry* ChannelEntryOf(const Document& doc, int chNo);
// The key filter of the frequency boxes: digits and the point only, no
// clipboard keys. True when the key is to be discarded.
bool IsRefusedFrequencyKey(const QKeyEvent* key);

class frmCommChInfo : public QWidget {
    Q_OBJECT
public:
    // Grid geometry: row 0 and column 0 are the fixed header cells.
    static constexpr int GridRows = 17;
    static constexpr int GridCols = 11;
    static constexpr int MoreCol = 10;  // ">>": opens the channel edit dialog

    frmCommChInfo(AppContext& ctx, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    // Captions and word lists in the current language, then every row again.
    void ReShowChInfoByLanguage();
    // Redraws every channel slot from the record.
    void ShowAllChannels();
    // Redraws the row of one channel slot from the record.
    void reShowGrid(int chNo);
    // Opens the editor of the current cell.
    void EnterGridEdit();
    // True when the current row has a receive frequency; otherwise moves the
    // editor to column 1 of that row.
    bool FlexConcludeRx();
    void GridNextLine();
    void GridNextCol();

    // The single store path of both channel windows: SetChannelField, its
    // warning shown through the Dialogs service, then the grid row and an
    // open channel edit dialog redrawn from the record.
    void StoreChannelField(int chNo, int column, const QString& value);
    // Same store without a grid (used by a dialog that has no grid).
    static void StoreField(AppContext& ctx, QWidget* parent, int chNo, int column, const QString& value);

    // Shows the channel edit dialog, or gives an open one the focus.
    void OpenChannelEdit();
    FrmCHInfoEdit* ChannelEditDialog() const;

    int CurChannelNo() const { return CurChannelNo_; }
    int EditRow() const { return EditRow_; }
    int EditCol() const { return EditCol_; }
    QTableWidget* Grid() const { return MSFlexGrid1; }
    // The editor of a grid column (Text1 for 1 and 2, the column's list for
    // 3..9), or nullptr.
    QWidget* EditorOf(int col) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitGridLayout();
    void ApplyGridTexts();
    void FillRow(int row);
    void LoadCellEditor();
    void FollowRecordInEditor();
    void CommitCellEdit();
    // Stores the visible editor's text when it differs from what the record
    // shows; the editor stays as it is.
    void StoreEditorText();
    void CellEntered();
    void OnCurrentCellChanged(int row, int col);
    void OnListActivated();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void PlaceEditor(QWidget* editor, int row, int col);
    void FitColumns();
    void SetCaption();
    bool HandleEditorEnter();
    bool IsOwnWidget(const QWidget* w) const;
    QString RecordCellText(int chNo, int col) const;
    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);
    void MoveTo(int row, int col);

    AppContext& Ctx;

    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1_0 = nullptr;  // tones (columns 3 and 4)
    QComboBox* Combo2_0 = nullptr;  // TX power
    QComboBox* Combo3_0 = nullptr;  // bandwidth
    QComboBox* Combo4_0 = nullptr;  // scan add
    QComboBox* Combo4_1 = nullptr;  // PTT ID
    QComboBox* Combo5_0 = nullptr;  // option signalling
    QPushButton* CommandCHInfoEdit = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    QPointer<FrmCHInfoEdit> EditDialog_;

    // Edit state of the grid.
    int CurChannelNo_ = 1;
    int EditRow_ = 1;
    int EditCol_ = 1;
    bool ForcedMove_ = false;
    bool SkipCellEvent_ = false;
    // The cell the editor was on when the current cell last changed.
    int PrevRow_ = 1;
    int PrevCol_ = 1;
    bool FirstActivation_ = true;
    bool ListClickArmed_ = false;
    bool Committing_ = false;
    // The current cell when the mouse went down on the grid: a click that
    // changed the cell already ran the cell-entered steps.
    int PressRow_ = -1;
    int PressCol_ = -1;
};

}  // namespace vrt
