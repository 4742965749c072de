#pragma once
// The language dialog. OK changes the interface language for the rest of
// the run; the main window rebuilds itself when it is active again.
#include <QDialog>

#include "app/AppContext.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vrt {

class FrmSetLanguage : public QDialog {
    Q_OBJECT
public:
    FrmSetLanguage(AppContext& context, QWidget* parent);

    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& Ctx;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
};

}  // namespace vrt
