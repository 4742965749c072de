#include "app/FrmRadioInfo.h"

#include <QPushButton>

#include "texts/RadioInfoTexts.h"

namespace vrt {

FrmRadioInfo::FrmRadioInfo(const Texts& texts, const link::RadioInfo& info, QWidget* parent)
    : QDialog(parent), Fields(RadioInfoBoxes::Build(this, texts, false)) {
    setObjectName(QStringLiteral("FrmRadioInfo"));
    setModal(true);
    setWindowTitle(QString::fromUtf8(texts(texts::radioinfo::InfoCaption)));
    Fields.CommandClose->setDefault(true);
    Fields.Arrange(this, {});
    // The window only shows: the focus starts on Close, not in a box.
    Fields.CommandClose->setFocus();

    Fields.Show(link::ShowFields(info));
    connect(Fields.CommandClose, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vrt
