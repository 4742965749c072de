#pragma once
// Test mode seen from the main window (Program -> Test Mode): starts the
// test-mode link on the port in use, answers its prompts and messages, and
// opens the test mode window once the radio has reported, and the tuning
// window over it when the radio has sent its tuning block.
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/AppContext.h"
#include "serial/TestModeRunner.h"

namespace vrt {

class FrmTestMode;
class frmMain;

class TestModeSession : public QObject {
    Q_OBJECT
public:
    TestModeSession(frmMain& main, AppContext& context);
    ~TestModeSession() override;

    // mnuTest: enters test mode (nothing while another exchange runs).
    void Start();
    bool Running() const { return Runner.Running(); }
    TestModeRunner& Link() { return Runner; }
    // The test mode window while it is open, else null.
    FrmTestMode* Window() const;

signals:
    // Test mode ended (the port is closed).
    void Ended(bool ok);

private:
    void OnAsk();
    void OnMessage(testmode::MessageKind kind);
    void OpenTestWindow();
    void OnFinished(const testmode::Finished& result);

    frmMain& Main;
    AppContext& Ctx;
    TestModeRunner Runner;
    QPointer<FrmTestMode> TestWindow;
};

}  // namespace vrt
