#pragma once
// The alignment window of test mode: one tab per level of the tuning item
// chosen in the test mode window, a 0-255 slider per tab that sets the value
// live in the radio, a box to type the value, the periodic reading with its
// lamp, Store (OK) and Cancel. Closing it writes the stored values of the
// item back, so what was not stored does not stay in the radio.
#include <QDialog>
#include <QTimer>
#include <vector>

#include "app/AppContext.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;

namespace vrt {

class FrmTestMode;
class TestModeRunner;

class FrmTestModePara : public QDialog {
    Q_OBJECT
public:
    FrmTestModePara(AppContext& context, TestModeRunner& link, FrmTestMode& testWindow);
    ~FrmTestModePara() override;

    // Lays out one tab per level of the current item.
    void ShowFrame();
    // Shows the values of the current item on the sliders and in the box.
    void ShowData();

    QSlider* Slider(int tab) const;
    bool Reading() const { return TimerGetPara.isActive(); }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTexts();
    void Slider1_Change(int value);
    void SSTab1_Click(int tab);
    void Command1_Click();
    void Command3_Click();
    void Text2_Enter();
    void TimerGetPara_Timer();
    void OnReading(int code, const QByteArray& bytes);
    int Item() const;
    int Level() const;
    int Code() const;

    AppContext& Ctx;
    TestModeRunner& Link;
    FrmTestMode& TestWindow;
    QLabel* Label1;
    QTabWidget* SSTab1;
    std::vector<QSlider*> Slider1;
    std::vector<int> Levels;
    QLineEdit* Text2;
    QProgressBar* ProgressBar1;
    QLabel* Picture1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QTimer TimerGetPara;
    bool Showing = false;
    bool Unloaded = false;
};

}  // namespace vrt
