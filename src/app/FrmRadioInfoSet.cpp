/*
 * Edits the radio-information fields of the document's work record. The boxes are filled from that
 * record, and Shown keeps a copy as the baseline. StoreFields merges the boxes against Shown and
 * writes to the record only when the result differs. Read hooks a one-shot handler that refills
 * the boxes after a good read. Write stores first and then sends the record's fields. While the
 * transfer is busy, the buttons, closing and done do nothing.
 */
#include "app/FrmRadioInfoSet.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/RadioTransfer.h"
#include "editors/TextBoxKeys.h"
#include "texts/RadioInfoTexts.h"

namespace vrt {

namespace tx = texts::radioinfo;

FrmRadioInfoSet::FrmRadioInfoSet(AppContext& context, RadioTransfer& transfer, QWidget* parent)
    : QDialog(parent),
      Ctx(context),
      Transfer(transfer),
      Fields(RadioInfoBoxes::Build(this, context.Txt, true)) {
    setObjectName(QStringLiteral("FrmRadioInfoSet"));
    setModal(true);
    const Texts& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(tx::SetInfoCaption)));
    CommandRead = RadioInfoBoxes::AddButton(this, "CommandRead", QString::fromUtf8(txt(tx::ReadButton)));
    CommandWrite = RadioInfoBoxes::AddButton(this, "CommandWrite", QString::fromUtf8(txt(tx::WriteButton)));
    CommandTimeSync =
        RadioInfoBoxes::AddButton(this, "CommandTimeSync", QString::fromUtf8(txt(tx::TimeSyncButton)));

    // Characters outside 1..127 cannot be typed; no context menu.
    for (QLineEdit* box : {Fields.Text1_0, Fields.Text1_1}) InstallTextBoxKeys(box, AsciiOnly);
    // Watched by eventFilter so that the version rule runs whenever the box loses the focus.
    Fields.Text1_1->installEventFilter(this);

    Fields.Arrange(this, {CommandRead, CommandWrite, CommandTimeSync});

    ShowRecord();
    connect(CommandRead, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandRead_Click);
    connect(CommandWrite, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandWrite_Click);
    connect(CommandTimeSync, &QPushButton::clicked, this, &FrmRadioInfoSet::CommandTimeSync_Click);
    connect(Fields.CommandClose, &QPushButton::clicked, this, &QDialog::close);
}

void FrmRadioInfoSet::ShowRecord() {
    // Shown must be refreshed together with the boxes, because StoreFields compares the boxes
    // against it.
    Shown = link::RadioInfoOf(Ctx.Doc.WorkRecord);
    Fields.Show(link::ShowFields(Shown));
}

void FrmRadioInfoSet::NormalizeVersionBox() {
    const std::string version = Fields.Text1_1->text().toLatin1().toStdString();
    Fields.Text1_1->setText(QString::fromLatin1(link::NormalizeVersionText(version).c_str()));
}

void FrmRadioInfoSet::StoreFields() {
    // The version box still has the focus: it has not had its "V" rule yet.
    if (Fields.Text1_1->hasFocus()) NormalizeVersionBox();
    // Unchanged boxes give back Shown, so when the window is left untouched the record is never
    // rewritten.
    const link::RadioInfo info = link::StoreFields(Fields.View(), Shown);
    if (!(info == Shown)) link::StoreRadioInfo(Ctx.Doc.WorkRecord, info);
    Shown = info;
}

void FrmRadioInfoSet::CommandRead_Click() {
    // A click during a running exchange is ignored.
    if (Transfer.Busy()) return;
    // The record takes what was read (the information window shows it); the
    // boxes follow, so a Write right after writes back exactly that.
    auto refresh = std::make_shared<QMetaObject::Connection>();
    *refresh = connect(&Transfer, &RadioTransfer::Ended, this, [this, refresh](bool ok) {
        disconnect(*refresh);
        if (ok) ShowRecord();
    });
    Transfer.ReadInfo();
}

void FrmRadioInfoSet::CommandWrite_Click() {
    if (Transfer.Busy()) return;
    StoreFields();
    // The record's fields are sent after storing, so the radio gets exactly what is saved with the
    // document.
    Transfer.WriteInfo(link::RadioInfoOf(Ctx.Doc.WorkRecord));
}

void FrmRadioInfoSet::CommandTimeSync_Click() {
    // Written only with Write.
    Fields.Text1_0->setText(QString::fromStdString(link::TodaySerial()));
}

bool FrmRadioInfoSet::eventFilter(QObject* watched, QEvent* event) {
    // Passes to the base, so the focus-out event still goes on to the box.
    if (watched == Fields.Text1_1 && event->type() == QEvent::FocusOut) NormalizeVersionBox();
    return QDialog::eventFilter(watched, event);
}

void FrmRadioInfoSet::closeEvent(QCloseEvent* event) {
    // No closing while an exchange runs from here.
    if (Transfer.Busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmRadioInfoSet::done(int result) {
    // While busy, done is ignored and the window stays open.
    if (Transfer.Busy()) return;
    // The Stored guard makes the store and the key-handler removal happen only once, however often
    // done is called.
    if (!Stored) {
        Stored = true;
        StoreFields();
        for (QLineEdit* box : {Fields.Text1_0, Fields.Text1_1}) RemoveTextBoxKeys(box);
    }
    QDialog::done(result);
}

}  // namespace vrt
