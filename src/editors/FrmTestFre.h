#pragma once
// The test frequency window: sixteen test channels, each a receive and a
// transmit frequency, in a grid edited through a box that moves over the
// cell. Typed frequencies are checked against the band and put on its
// raster; every change goes straight into the working record, and the
// default/changed marks of the test frequencies follow it.
#include <QString>
#include <QWidget>

#include "app/AppContext.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vrt {

class FrmTestFre : public QWidget {
    Q_OBJECT
public:
    static constexpr int GridRows = 17;  // heading row + test channels 1..16
    static constexpr int RxCol = 1;
    static constexpr int TxCol = 2;

    FrmTestFre(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmTestFre() override;

    // Current row down by one; after row 16 back to row 1.
    void GridNextLine();
    // Current column right by one; after column 2 column 1 of the next row.
    void GridNextCol();

    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ApplyCaptions();
    void ShowRecord();
    void StoreCell();
    void OpenEditBox();
    void MSFlexGrid1_Click();
    bool FilterKey(QKeyEvent* key);

    AppContext& ctx_;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;

    bool clickFlag_ = false;  // set on load: a click on the grid opens the box
    int editRow_ = 0;         // the cell the edit box edits; none until it first opens
    int editCol_ = 0;
    QString openedText_;  // the cell's text when the box opened over it
};

}  // namespace vrt
