#pragma once
// A read from or a write to the radio, seen from the main window: the link
// runner does the exchange; this puts its questions to the user, shows its
// progress window and reports the end (offering the connection check when
// no radio answered).
#include <QObject>
#include <QPointer>

#include "app/FrmProgress.h"
#include <QStringList>
#include <memory>
#include <optional>

#include "app/AppContext.h"
#include "link/LinkActions.h"
#include "link/RadioInfo.h"
#include "codec/Document.h"

class QWidget;

namespace vrt {

class FrmProgress;
class LinkRunner;
class frmMain;

class RadioTransfer : public QObject {
    Q_OBJECT
public:
    RadioTransfer(frmMain& main, AppContext& context);
    ~RadioTransfer() override;

    void Read();
    void Write();
    // Write to a group of radios: asks the radio count, then writes the
    // configuration into that many radios one after another.
    void WriteGroup();
    // Reads the radio's information record into the configuration record
    // and shows it in the radio information window.
    void ReadInfo();
    // Writes the information record (no message at a successful end).
    void WriteInfo(const link::RadioInfo& info);
    bool Busy() const;

    LinkRunner& Runner() { return *Link; }
    // The ports the automatic search tries after the port in use; by default
    // those the system lists.
    void SetSearchPorts(QStringList ports) { SearchPortsOverride = std::move(ports); }
    // The progress window while an exchange runs, else null.
    FrmProgress* Progress() const { return ProgressWindow; }

signals:
    // A read succeeded: the main window takes the radio's image.
    void ReadCompleted(const vrt::RadioImageBytes& image);
    // The port search stored the setting it found.
    void PortChanged();
    // Any exchange ended (after its last message).
    void Ended(bool ok);

private:
    void Start(link::LinkOperation operation, int radioCount = 0, const link::RadioInfo& info = {});
    void OnAsk(link::AskKind kind);
    void OnFinished(const link::Finished& result);
    void OnPortFound(const link::PortSettings& settings);
    void ShowProgress(int operation);
    QWidget* MessageParent() const;

    frmMain& Main;
    AppContext& Ctx;
    std::unique_ptr<LinkRunner> Link;
    QPointer<FrmProgress> ProgressWindow;
    int Operation = 0;
    int RadioCount = 0;  // a group write: the number of radios
    std::optional<QStringList> SearchPortsOverride;
    std::optional<link::AskKind> LastAsk;  // the last question of this exchange
};

}  // namespace vrt
