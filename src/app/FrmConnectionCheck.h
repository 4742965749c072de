#pragma once
// The connection check's window: the same report as `vrt5810-cli doctor`,
// for the port chosen in the port dialog (or in use when a read or write
// found no radio). It opens at once and fills in when the check is done;
// it cannot be closed while the port is being tried.
#include <QDialog>

#include "app/AppContext.h"

class QPlainTextEdit;
class QPushButton;

namespace vrt {

class FrmConnectionCheck : public QDialog {
    Q_OBJECT
public:
    FrmConnectionCheck(AppContext& context, QWidget* parent);

    // Shows the window and checks the system and port (a system name or a
    // path; empty: the system only).
    void Check(const QString& port);
    QString Report() const;
    bool Checking() const { return checking_; }

signals:
    void Checked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    AppContext& Ctx;
    QPlainTextEdit* Text;
    QPushButton* CloseButton;
    bool checking_ = false;
};

}  // namespace vrt
