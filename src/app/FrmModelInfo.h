#pragma once
// The model information dialog: the model number and band the configuration
// is for. Changing either starts a new configuration, after a warning.
#include <QDialog>
#include <functional>

#include "app/AppContext.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vrt {

class FrmModelInfo : public QDialog {
    Q_OBJECT
public:
    FrmModelInfo(AppContext& context, QWidget* parent);

    // The bands offered for a model text ("618" and "5810" share theirs, as
    // do "517" and "4716"); empty for any other model.
    static QStringList BandsOf(const QString& model);

    void Command1_Click();

    // Asked before a change of model or band replaces the document (the
    // main window offers to save a modified one): false keeps it.
    std::function<bool()> MayReplaceDocument;

signals:
    // The model or band changed: the main window starts a new configuration.
    void NewConfigurationNeeded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillBands(const QString& model);

    AppContext& Ctx;
    QLabel* Label1_0;
    QLabel* Label1_1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QPushButton* Command1;
    QPushButton* Command2;
};

}  // namespace vrt
