#pragma once
// The about windows: frmAbout in Chinese with a system information button,
// FrmAbout2 in English without one. Neither follows the interface language.
#include <QDialog>

#include "texts/Texts.h"

class QLabel;
class QPushButton;

namespace vrt {

class Dialogs;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The version as shown: the version word, then major.minor.revision.
    static QString VersionText();
    // What the system information button shows: system, kernel, Qt version.
    static QString SystemInformation();

protected:
    AboutWindow(Language language, Dialogs& dialogs, QWidget* parent);

private:
    void StartSysInfo();

    Dialogs& Dlg;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo = nullptr;
};

class frmAbout final : public AboutWindow {
    Q_OBJECT
public:
    frmAbout(Dialogs& dialogs, QWidget* parent) : AboutWindow(Chinese, dialogs, parent) {}
};

class FrmAbout2 final : public AboutWindow {
    Q_OBJECT
public:
    FrmAbout2(Dialogs& dialogs, QWidget* parent) : AboutWindow(English, dialogs, parent) {}
};

}  // namespace vrt
