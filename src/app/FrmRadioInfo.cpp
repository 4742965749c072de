#include "app/FrmRadioInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "texts/RadioInfoTexts.h"

namespace vrt {

FrmRadioInfo::FrmRadioInfo(const Texts& texts, const link::RadioInfo& info, QWidget* parent)
    : QDialog(parent), Fields(RadioInfoBoxes::Build(this, texts, false)) {
    setObjectName(QStringLiteral("FrmRadioInfo"));
    setModal(true);
    setWindowTitle(QString::fromUtf8(texts(texts::radioinfo::InfoCaption)));
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setDefault(true);
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    SetCloseHelpCaptions(this, texts);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    buttons->addWidget(CommandHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Fields.Grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Fields.Show(link::ShowFields(info));
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vrt
