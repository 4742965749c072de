#pragma once
// The radio count of a group write, asked before the group write starts.
#include <QDialog>

#include "app/AppContext.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vrt {

class FrmMulSet : public QDialog {
    Q_OBJECT
public:
    FrmMulSet(AppContext& context, QWidget* parent);

    // After OK: the number of radios, 1..999.
    int RadioCount() const { return Count; }

    void Command1_Click();

protected:
    void done(int result) override;

private:
    AppContext& Ctx;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    int Count = 0;
};

}  // namespace vrt
