/*
 * Offers the interface languages in a combo and, on OK, sets the current language in the shared
 * texts. The combo holds only the language names allowed by the start language and starts on the
 * current one. Enter in the combo moves the focus on instead of pressing OK. Command1_Click maps
 * the shown name back to its language number by looking it up in the current language's name list.
 * It records the previous language only on a real change.
 */
#include "app/FrmSetLanguage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "texts/MainTexts.h"

namespace vrt {

FrmSetLanguage::FrmSetLanguage(AppContext& context, QWidget* parent) : QDialog(parent), Ctx(context) {
    setObjectName(QStringLiteral("FrmSetLanguage"));
    const Texts& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(texts::main::LanguageDialogCaption)));
    Label1 = new QLabel(QString::fromUtf8(txt(texts::main::LanguageLabel)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMinimumWidth(TwipsToPixels(1800));
    // A start in English offers English alone.
    Combo1->addItem(QString::fromUtf8(txt.Word(texts::main::LanguageNames, English - 1)));
    // The second name is offered only when the start language is not English.
    if (txt.StartLanguage != English)
        Combo1->addItem(QString::fromUtf8(txt.Word(texts::main::LanguageNames, Chinese - 1)));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    SetOkCancelCaptions(this, txt);
    // The current language's name selects its entry; a name not in the combo leaves the first
    // entry selected.
    Combo1->setCurrentText(QString::fromUtf8(txt.Word(texts::main::LanguageNames, txt.CurLanguage - 1)));
    Combo1->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addSpacing(TwipsToPixels(100));
    row->addWidget(Combo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FrmSetLanguage::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool FrmSetLanguage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list moves on as Tab does and does not close the dialog.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmSetLanguage::Command1_Click() {
    Texts& txt = Ctx.Txt;
    const std::string shown = Combo1->currentText().toStdString();
    // The name is looked up in the current language's name list, which is the list the combo was
    // filled from. Position p is language p + 1. When no name matches, nothing changes, but the
    // dialog still accepts.
    const int position = texts::main::LanguageNames.IndexOf(txt.CurLanguage, shown);
    if (position >= 0) {
        const auto chosen = static_cast<std::int16_t>(position + 1);
        // Choosing the language already in use leaves PrevLanguage as it was.
        if (chosen != txt.CurLanguage) {
            txt.PrevLanguage = txt.CurLanguage;
            txt.CurLanguage = chosen;
        }
    }
    accept();
}

}  // namespace vrt
