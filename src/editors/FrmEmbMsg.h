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
    // Leaving a box stores its line only while the record still holds what
    // the box last showed or stored: a window closed after the record was
    // replaced must not write its old line into the new one.
    void LeaveLine(int index);

private:
    AppContext& Ctx;
    std::array<QLineEdit*, 2> Text1{};
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
    std::array<FixedText<32>, 2> SeenLine;  // the lines as last shown or stored
};

}  // namespace vrt
