/*
 * A modal dialog asking how many radios a batch setting covers. OK accepts only a whole number
 * from 1 to 999 and stores it in Count before accepting. Anything else shows an error and
 * reselects the text. The key handling installed on the text box is removed in done, however the
 * dialog ends.
 */
#include "app/FrmMulSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "editors/TextBoxKeys.h"
#include "texts/MsgTexts.h"
#include "texts/ProgressTexts.h"

namespace vrt {

namespace {

// The largest count OK accepts.
constexpr int MaxRadios = 999;

}  // namespace

FrmMulSet::FrmMulSet(AppContext& context, QWidget* parent) : QDialog(parent), Ctx(context) {
    setObjectName(QStringLiteral("FrmMulSet"));
    setModal(true);
    const Texts& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(texts::progress::BatchSetCaption)));
    Label1 = new QLabel(QString::fromUtf8(txt(texts::progress::RadioCountLabel)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(TwipsToPixels(1500));
    // The box takes the characters of the code boxes (0-9 * # A-D); only a
    // whole number is accepted on OK.
    InstallTextBoxKeys(Text1, DtmfCodeOnly);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    SetOkCancelCaptions(this, txt);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmMulSet::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmMulSet::Command1_Click() {
    const QString text = Text1->text().trimmed();
    // The text must be non-empty and all digits. Example: "12" passes, while "1A", "*" and ""
    // fail. toInt then also rejects a run of digits too long for an int.
    bool number = !text.isEmpty();
    for (const QChar c : text) number = number && c.isDigit();
    const int count = number ? text.toInt(&number) : 0;
    // Example: "0" and "1000" are whole numbers but out of range, so both get the InvalidData
    // message.
    if (!number || count < 1 || count > MaxRadios) {
        Ctx.Dlg.Message(this, QString::fromUtf8(Ctx.Txt(texts::msg::InvalidData)), DlgIcon::Critical,
                        DlgButtons::Ok, QString());
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    // Count is written only when the value passes.
    Count = count;
    accept();
}

void FrmMulSet::done(int result) {
    // OK, Cancel and Escape all end in done, so the keys are removed exactly once, whichever way
    // the dialog closes.
    RemoveTextBoxKeys(Text1);
    QDialog::done(result);
}

}  // namespace vrt
