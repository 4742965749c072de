#pragma once
// The radio information window: shows the information record just read from
// the radio. Only displays; closing it changes nothing.
#include <QDialog>

#include "app/RadioInfoBoxes.h"
#include "link/RadioInfo.h"
#include "texts/Texts.h"

namespace vrt {

class FrmRadioInfo : public QDialog {
    Q_OBJECT
public:
    FrmRadioInfo(const Texts& texts, const link::RadioInfo& info, QWidget* parent);

    const RadioInfoBoxes& Boxes() const { return Fields; }

private:
    RadioInfoBoxes Fields;
};

}  // namespace vrt
