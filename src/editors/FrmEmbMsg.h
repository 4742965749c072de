#pragma once
// The embedded message window: the two 32-character lines the radio shows.
#include <QWidget>
#include <array>

#include "app/AppContext.h"

class QLineEdit;
class QPushButton;

namespace vrt {

class FrmEmbMsg : public QWidget {
public:
    FrmEmbMsg(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmEmbMsg() override;

    // Stores line index + 1 from its box.
    void StoreLine(int index);

private:
    AppContext& Ctx;
    std::array<QLineEdit*, 2> Text1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
};

}  // namespace vrt
