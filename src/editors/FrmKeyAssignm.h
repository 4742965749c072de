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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& Ctx;
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
};

}  // namespace vrt
