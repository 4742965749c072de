/*
 * Builds the print list dialog: one check box per report section, each starting from the run-wide
 * print flags, plus Select all, Clear all, page set-up, OK and Cancel. OK copies the boxes into a
 * new flag set and refuses an empty choice with a message. Otherwise it stores the choice in the
 * static flags and runs the print dialog step; the dialog accepts only when that step and the
 * report both succeed. Page set-up and printing use one printer object, built on first use, so
 * set-up choices carry over to the next print in the same run.
 */
#include "app/FrmPrintList.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "editors/EditorConventions.h"
#include "texts/MsgTexts.h"
#include "texts/PrintTexts.h"

namespace vrt {

namespace {

namespace print = texts::print;

// The text tables hold UTF-8, so every caption goes through this conversion.
QString Qs(const char* s) {
    return QString::fromUtf8(s);
}

// The printer and its page set-up stay chosen for the rest of the run.
QPrinter& SharedPrinter() {
    // The lambda runs once, on the first call. Later calls return the same printer with whatever
    // page set-up and printer choice it was last given.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        // Deleted with the application, before Qt's own statics go.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [p] { delete p; });
        return p;
    }();
    return *printer;
}

// The default print dialog step. The dialog edits printer in place, and only Accepted counts as
// going ahead.
bool SystemPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The wait cursor while the report is being drawn.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // The destructor restores the cursor on every way out of PrintReport, including a failed
    // report.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// A function-local static: one flag set per run, shared by every print list opened. It is
// default-constructed on the first call.
PrintFlags& FrmPrintList::Flags() {
    static PrintFlags flags;
    return flags;
}

FrmPrintList::FrmPrintList(AppContext& ctx, QWidget* parent)
    : QDialog(parent), Ctx(ctx), AskPrinter(&SystemPrintDialog) {
    setObjectName(QStringLiteral("FrmPrintList"));
    setModal(true);

    auto* boxes = new QGroupBox(this);
    auto* boxLayout = new QVBoxLayout(boxes);
    for (int i = 0; i < PrintSectionCount; ++i) {
        Check1[i] = new QCheckBox(boxes);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Box i shows section i of the stored flags; ApplyCaptions labels it with word i of the
        // same list, so the order must match PrintSectionCount.
        Check1[i]->setChecked(Flags().Sections[static_cast<std::size_t>(i)]);
        boxLayout->addWidget(Check1[i]);
    }

    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, a focused side button does not take Enter; Enter always goes to
        // Command1, the default.
        b->setAutoDefault(false);
        return b;
    };
    CommandSelAll = makeButton("CommandSelAll");
    CommandClrAll = makeButton("CommandClrAll");
    CommandSet = makeButton("CommandSet");
    Command1 = makeButton("Command1");
    Command2 = makeButton("Command2");
    Command1->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(CommandSelAll);
    side->addWidget(CommandClrAll);
    side->addWidget(CommandSet);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(boxes, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Needs the buttons and check boxes above, because it sets their texts.
    ApplyCaptions();

    connect(CommandSelAll, &QPushButton::clicked, this, &FrmPrintList::CommandSelAll_Click);
    connect(CommandClrAll, &QPushButton::clicked, this, &FrmPrintList::CommandClrAll_Click);
    connect(CommandSet, &QPushButton::clicked, this, &FrmPrintList::CommandSet_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPrintList::Command1_Click);
    // Cancel leaves the stored flags as they were.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPrintList::ApplyCaptions() {
    const Texts& t = Ctx.Txt;
    setWindowTitle(Qs(t(print::Caption)));
    CommandSelAll->setText(Qs(t(print::SelectAllButton)));
    CommandClrAll->setText(Qs(t(print::ClearAllButton)));
    CommandSet->setText(Qs(t(print::SetButton)));
    for (int i = 0; i < PrintSectionCount; ++i) Check1[i]->setText(Qs(t.Word(print::SectionChecks, i)));
    SetOkCancelCaptions(this, t);
}

void FrmPrintList::CommandSelAll_Click() {
    for (auto* box : Check1) box->setChecked(true);
}

void FrmPrintList::CommandClrAll_Click() {
    for (auto* box : Check1) box->setChecked(false);
}

void FrmPrintList::CommandSet_Click() {
    // Runs on the shared printer, so paper and margins chosen here are used by the next
    // PrintReport. The result is not checked.
    QPageSetupDialog dialog(&SharedPrinter(), this);
    dialog.exec();
}

void FrmPrintList::Command1_Click() {
    PrintFlags chosen;
    for (int i = 0; i < PrintSectionCount; ++i)
        chosen.Sections[static_cast<std::size_t>(i)] = Check1[i]->isChecked();
    // An empty choice shows a warning and keeps the list open; the stored flags stay unchanged.
    if (!chosen.Any()) {
        Ctx.Dlg.Message(this, Qs(Ctx.Txt(texts::msg::NothingToPrint)), DlgIcon::Exclamation, DlgButtons::Ok,
                        Qs(texts::msg::AppTitle));
        return;
    }
    // The choice is stored before printing, so it is kept for the next opening even if the print
    // dialog is cancelled.
    Flags() = chosen;
    if (PrintReport()) accept();
}

bool FrmPrintList::PrintReport() {
    QPrinter& printer = SharedPrinter();
    printer.setDocName(Qs(Ctx.Txt(print::ReportTitle)));
    // A cancelled print dialog returns false, and Command1_Click then leaves the list open.
    if (!AskPrinter(printer, this)) return false;
    WaitCursor wait;
    // The vrt:: qualifier calls the free report function, not this member of the same name.
    return vrt::PrintReport(printer, Ctx.Doc, Ctx.Txt.CurLanguage, Flags());
}

void ShowPrintList(AppContext& ctx, QWidget* parent) {
    FrmPrintList dialog(ctx, parent);
    dialog.exec();
}

}  // namespace vrt
