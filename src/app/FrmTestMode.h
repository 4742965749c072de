#pragma once
// The technician's console in test mode: a test channel and a test
// signalling, wide or narrow, the transmitter keyed or released, and the
// tuning window for the item chosen in the list. Every control raises an
// action of the test-mode link; closing the window leaves test mode.
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "app/AppContext.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vrt {

class FrmTestModePara;
class TestModeRunner;

class FrmTestMode : public QDialog {
    Q_OBJECT
public:
    FrmTestMode(AppContext& context, TestModeRunner& link, QWidget* parent);
    ~FrmTestMode() override;

    // Releases the transmitter if it is keyed.
    void TestModeUnSetPTT();
    // The tuning window while it is open, else null.
    FrmTestModePara* TuningWindow() const;
    bool Keyed() const;

public:
    // Close, Escape or the title bar: test mode is left.
    void done(int result) override;

private:
    void SetTexts();
    void ShowChannel();
    void ShowSignalling();
    void ShowLamps();
    void Combo1_Click(int index, int pick);
    void List1_Click();
    void CommandWide_Click();
    void CommandNarrow_Click();
    void CommandPTT_Click();
    void CommandTune_Click();
    void CommandPrint_Click();
    void TimerTestModeParaFrm_Timer();
    void Form_Unload();

    AppContext& Ctx;
    TestModeRunner& Link;
    QGroupBox* ChannelFrame;
    QGroupBox* SignallingFrame;
    QLabel* Label1[4];
    QComboBox* Combo1_0;
    QComboBox* Combo1_1;
    QLabel* LabelRx;
    QLabel* LabelTx;
    QLabel* LabelSigRx;
    QLabel* LabelSigTx;
    QListWidget* List1;
    QPushButton* CommandWide;
    QPushButton* CommandNarrow;
    QPushButton* CommandPTT;
    QPushButton* CommandTune;
    QPushButton* CommandPrint;
    QPushButton* CommandClose;
    QLabel* Picture1_0;  // wide lamp
    QLabel* Picture1_1;  // narrow lamp
    QLabel* Picture1_2;  // transmit lamp
    QTimer TimerTestModeParaFrm;
    QPointer<FrmTestModePara> Tuning;
    bool Unloaded = false;
};

}  // namespace vrt
