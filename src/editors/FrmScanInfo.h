#pragma once
// The scan information window: priority mode and channel, the two look-back
// times, the revert channel and the two resume delays. The priority mode
// decides which lists are enabled and which revert choices exist.
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vrt {

class FrmScanInfo : public QWidget {
public:
    FrmScanInfo(AppContext& ctx, QWidget* parent = nullptr);

    // Stores field index (0..6, record order) from its list, with its side effects.
    void StoreScanField(int index);

private:
    void FillNumericLists();
    void SetScanCaptions();
    void ShowScanInfo();
    void FillRevertList(int priorityMode);
    void EnableByPriority(int priorityMode);
    // With a fixed priority the priority channel cannot be None.
    void EnsurePriorityChannel();

    AppContext& Ctx;
    std::array<QLabel*, 7> Label1{};
    std::array<QComboBox*, 7> Combo1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
};

}  // namespace vrt
