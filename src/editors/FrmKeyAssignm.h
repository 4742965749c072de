#pragma once
// The key assignment window: the function of each programmable side key,
// PF1 and PF2, picked from the ten functions the radio offers.
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vrt {

class FrmKeyAssignm : public QWidget {
public:
    FrmKeyAssignm(AppContext& ctx, QWidget* parent = nullptr);

    // Stores the function shown by the list of key index (0 PF1, 1 PF2).
    void StoreKey(int index);
    // Leaving a list or closing the window stores the list's function again,
    // but only while the record still holds what the list last showed or
    // stored: a window closed after the record was replaced must not write
    // its old choice into the new one.
    void StoreKeyAgain(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& Ctx;
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    std::array<Integer, 2> SeenCode{};  // the codes as last shown or stored
};

}  // namespace vrt
