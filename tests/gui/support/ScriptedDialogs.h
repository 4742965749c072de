#pragma once
// A Dialogs service for tests: records every message and file dialog and
// answers from queues filled by the test. An unscripted message is answered
// with the first button of its set (Ok, Yes or Retry); an unscripted file
// dialog is cancelled.
#include <QString>
#include <deque>
#include <vector>

#include "app/Dialogs.h"

namespace vrt::test {

struct ShownMessage {
    QString Text;
    DlgIcon Icon;
    DlgButtons Buttons;
    QString Title;
};

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<DlgAnswer> Answers;
    std::deque<QString> FileNames;
    std::vector<ShownMessage> Shown;
    std::vector<QString> FilePresets;  // the preset name of each save dialog

    DlgAnswer Message(QWidget*, const QString& text, DlgIcon icon, DlgButtons buttons,
                      const QString& title) override {
        Shown.push_back({text, icon, buttons, title});
        if (!Answers.empty()) {
            auto a = Answers.front();
            Answers.pop_front();
            return a;
        }
        switch (buttons) {
            case DlgButtons::YesNo:
            case DlgButtons::YesNoCancel: return DlgAnswer::Yes;
            case DlgButtons::RetryCancel: return DlgAnswer::Retry;
            default: return DlgAnswer::Ok;
        }
    }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return NextFile(); }
    QString SaveFileName(QWidget*, const QString&, const QString& preset, const QString&) override {
        FilePresets.push_back(preset);
        return NextFile();
    }

private:
    QString NextFile() {
        if (FileNames.empty()) return {};
        auto f = FileNames.front();
        FileNames.pop_front();
        return f;
    }
};

}  // namespace vrt::test
