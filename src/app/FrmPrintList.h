#pragma once
// The print list: the user picks the sections of the configuration to print
// and the report goes to the printer chosen in the system print dialog.
#include <QDialog>
#include <array>
#include <functional>

#include "app/AppContext.h"
#include "app/PrintReport.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace vrt {

class FrmPrintList : public QDialog {
public:
    FrmPrintList(AppContext& ctx, QWidget* parent = nullptr);

    // The print dialog step: shows the system print dialog for printer and
    // returns false when the user cancels it. Tests put a step here that
    // points the printer at a PDF file and answers at once.
    using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetPrintDialogStep(PrintDialogStep step) { AskPrinter = std::move(step); }

    // The five print flags keep their last values for the rest of the run;
    // the check boxes start from them.
    static PrintFlags& Flags();

    void CommandSelAll_Click();
    void CommandClrAll_Click();
    void CommandSet_Click();
    void Command1_Click();

    // Prints the sections of Flags(); false when printing was cancelled in
    // the print dialog or failed (the list then stays open).
    bool PrintReport();

private:
    void ApplyCaptions();

    AppContext& Ctx;
    std::array<QCheckBox*, PrintSectionCount> Check1{};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    PrintDialogStep AskPrinter;
};

// Opens the print list over parent (the main window's Print command).
void ShowPrintList(AppContext& ctx, QWidget* parent);

}  // namespace vrt
