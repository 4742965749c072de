/*
 * The model information dialog: the user picks a model and one of that model's bands. The band
 * list is rebuilt from the band table whenever the user chooses a model. OK compares both choices
 * with the document. When either differs, it asks MayReplaceDocument, then warns that frequencies
 * are cleared. Only after OK on that warning does it write the new model and band to the document,
 * refresh the work record's model section and band limits, and emit NewConfigurationNeeded.
 */
#include "app/FrmModelInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "codec/ModelBand.h"
#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"

namespace vrt {

namespace {

// The models the dialog offers, in this order.
constexpr const char* Models[] = {"5810", "4716"};

}  // namespace

QStringList FrmModelInfo::BandsOf(const QString& model) {
    // Rows 2..5 of the band table belong to the 5810, rows 0..1 to the 4716.
    QStringList bands;
    // The comparison is exact, so a model text with spaces around it gets an empty list.
    if (model == QLatin1String("618") || model == QLatin1String("5810")) {
        for (int row = 2; row <= 5; ++row) bands << QString::fromLatin1(BandTexts[row]);
    } else if (model == QLatin1String("517") || model == QLatin1String("4716")) {
        for (int row = 0; row <= 1; ++row) bands << QString::fromLatin1(BandTexts[row]);
    }
    return bands;
}

FrmModelInfo::FrmModelInfo(AppContext& context, QWidget* parent) : QDialog(parent), Ctx(context) {
    setObjectName(QStringLiteral("FrmModelInfo"));
    const Texts& txt = Ctx.Txt;
    setWindowTitle(QString::fromUtf8(txt(texts::main::ModelInfoCaption)));
    Label1_0 = new QLabel(QString::fromUtf8(txt(texts::main::ModelTypeLabel)), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_1 = new QLabel(QString::fromUtf8(txt(texts::main::FrequencyLabel)), this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Only these two models are offered. setCurrentText below selects one only if the shown text
    // matches an item exactly.
    for (const char* model : Models) Combo1->addItem(QString::fromLatin1(model));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo1->setMinimumWidth(TwipsToPixels(2200));
    Combo2->setMinimumWidth(TwipsToPixels(2200));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    SetOkCancelCaptions(this, txt);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwipsToPixels(100));
    grid->addWidget(Label1_0, 0, 0, Qt::AlignRight);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Label1_1, 1, 0, Qt::AlignRight);
    grid->addWidget(Combo2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The current values.
    const QString model = QString::fromStdString(GetModelStr(QString::fromStdString(Ctx.Doc.ModelNo).trimmed().toStdString()));
    Combo1->setCurrentText(model);
    // Bands are filled for that model first. The document's band is then selected only if it is
    // among them; otherwise the first band stays selected.
    FillBands(model);
    Combo2->setCurrentText(QString::fromStdString(Ctx.Doc.BandText));

    // activated fires only on a user's choice, so setting the model in code above does not refill
    // the bands. Choosing a model again resets the band to the first one.
    connect(Combo1, &QComboBox::activated, this, [this] { FillBands(Combo1->currentText()); });
    connect(Command1, &QPushButton::clicked, this, &FrmModelInfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    Combo1->installEventFilter(this);
    Combo2->installEventFilter(this);
}

void FrmModelInfo::FillBands(const QString& model) {
    Combo2->clear();
    Combo2->addItems(BandsOf(model));
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
}

bool FrmModelInfo::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Combo1 || watched == Combo2) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter moves focus to the next control and is consumed, so it does not press
        // the default OK button while a combo has focus.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmModelInfo::Command1_Click() {
    Document& doc = Ctx.Doc;
    const std::string model = Combo1->currentText().toStdString();
    const std::string band = Combo2->currentText().toStdString();
    // Unchanged model and band accept the dialog without touching the document.
    if (band == doc.BandText && model == doc.ModelNo) {
        accept();
        return;
    }
    // An unset MayReplaceDocument lets the change go ahead. A false answer closes the dialog as
    // cancelled.
    if (MayReplaceDocument && !MayReplaceDocument()) {
        reject();
        return;
    }
    const DlgAnswer answer =
        Ctx.Dlg.Message(this, QString::fromUtf8(Ctx.Txt(texts::msg::FrequenciesCleared)), DlgIcon::Exclamation,
                        DlgButtons::OkCancel, QString::fromUtf8(Ctx.Txt(texts::msg::WarningTitle)));
    // Only OK goes on; any other answer cancels without changing the document.
    if (answer != DlgAnswer::Ok) {
        reject();
        return;
    }
    // Model and band are stored first, since both calls below are given the whole document.
    doc.ModelNo = model;
    doc.BandText = band;
    RefreshModelSection(doc.WorkRecord, doc);
    ApplyBandLimits(doc);
    // Emitted before accept, so receivers act while the dialog is still open.
    emit NewConfigurationNeeded();
    accept();
}

}  // namespace vrt
