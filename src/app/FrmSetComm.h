#pragma once
// The port dialog: the serial ports this machine has (with the adapter's
// description and by-id name), or a device path typed in, and the
// handshaking. OK keeps comPort and Handshaking; the stop bits stay as they
// are. "Check connection" opens the connection check for the chosen port.
#include <QDialog>
#include <QList>

#include <vector>

#include "app/AppContext.h"
#include "link/PortSettings.h"
#include "serial/PortList.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vrt {

class FrmSetComm : public QDialog {
    Q_OBJECT
public:
    // ports: the settings in use (OK changes its port and handshaking);
    // portNames: the system names to offer (empty: those listed now).
    FrmSetComm(AppContext& context, link::PortSettings& ports, QString settingsPath, QWidget* parent,
               QStringList portNames = {});
    // listed: the ports to offer, with what is known of each.
    FrmSetComm(AppContext& context, link::PortSettings& ports, QString settingsPath, QWidget* parent,
               const std::vector<PortEntry>& listed);

    void Command1_Click();
    // The port chosen now (a listed system name or the typed path).
    QString ChosenPort() const;
    // Opens the connection check for the chosen port.
    void CheckConnection_Click();

private:
    AppContext& Ctx;
    link::PortSettings& Ports;
    QString SettingsPath;
    QGroupBox* Frame1;
    QList<QRadioButton*> Option1;
    QRadioButton* OptionPath;  // the typed device path
    QLineEdit* TextPath;
    QButtonGroup* Group;
    QLabel* Label2;
    QComboBox* Combo2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* CheckButton;
};

}  // namespace vrt
