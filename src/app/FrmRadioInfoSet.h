#pragma once
// The set radio information window: reads the radio's information record,
// lets a service user change the model code, frequency, serial number and
// version, and writes it back. What it shows goes into the configuration
// record on Write and when the window closes, so it is saved with the
// document; a box left as it was keeps the field exactly as it came.
#include <QDialog>

#include "app/AppContext.h"
#include "app/RadioInfoBoxes.h"
#include "link/RadioInfo.h"

class QPushButton;

namespace vrt {

class RadioTransfer;

class FrmRadioInfoSet : public QDialog {
    Q_OBJECT
public:
    FrmRadioInfoSet(AppContext& context, RadioTransfer& transfer, QWidget* parent);

    void CommandRead_Click();
    void CommandWrite_Click();
    void CommandTimeSync_Click();
    // Store-fields: the boxes into the radio-information fields of the record.
    void StoreFields();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRecord();
    // The version box's rule on losing the focus: "V" in front, five characters.
    void NormalizeVersionBox();

    AppContext& Ctx;
    RadioTransfer& Transfer;
    RadioInfoBoxes Fields;
    // The record as the boxes were last filled from it: a box still showing
    // its value leaves the field as it is.
    link::RadioInfo Shown;
    QPushButton* CommandRead;
    QPushButton* CommandWrite;
    QPushButton* CommandTimeSync;
    bool Stored = false;
};

}  // namespace vrt
