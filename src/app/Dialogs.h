#pragma once
// Every message box and file dialog of the desktop application goes through
// one Dialogs service, so tests can install a scripted one that records what
// was shown and answers in order. Nothing in a test waits for a person.
#include <QString>

class QMessageBox;
class QWidget;

namespace vrt {

enum class DlgIcon { None, Information, Question, Exclamation, Critical };
enum class DlgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class DlgAnswer { Ok, Cancel, Yes, No, Retry };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box. An empty title means no title of the program's own.
    virtual DlgAnswer Message(QWidget* parent, const QString& text, DlgIcon icon, DlgButtons buttons,
                              const QString& title) = 0;
    // File dialogs: the chosen path, or an empty string when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& presetName,
                                 const QString& filter) = 0;
    // Any other informational dialog (system information, help not found, ...).
    virtual void Inform(QWidget* parent, const QString& title, const QString& text) {
        Message(parent, text, DlgIcon::Information, DlgButtons::Ok, title);
    }
};

// The message box QtDialogs shows (also used to picture it).
QMessageBox* MakeMessageBox(QWidget* parent, const QString& text, DlgIcon icon, DlgButtons buttons,
                                  const QString& title);

// The real one: QMessageBox and QFileDialog.
class QtDialogs final : public Dialogs {
public:
    DlgAnswer Message(QWidget* parent, const QString& text, DlgIcon icon, DlgButtons buttons,
                      const QString& title) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& presetName,
                         const QString& filter) override;
};

}  // namespace vrt
