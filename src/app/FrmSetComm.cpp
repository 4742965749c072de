#include "app/FrmSetComm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "serial/PortList.h"
#include "serial/PortSettingsStore.h"
#include "texts/MainTexts.h"

namespace vrt {

FrmSetComm::FrmSetComm(AppContext& context, link::PortSettings& ports, QString settingsPath, QWidget* parent,
                       QStringList portNames)
    : QDialog(parent), Ctx(context), Ports(ports), SettingsPath(std::move(settingsPath)) {
    setObjectName(QStringLiteral("FrmSetComm"));
    const Texts& txt = Ctx.Txt;
    const QString caption = QString::fromUtf8(txt(texts::main::PortDialogCaption));
    const QString portWord = QString::fromUtf8(txt(texts::main::PortWord));
    setWindowTitle(caption);
    if (portNames.isEmpty()) portNames = ListPortNames();

    Frame1 = new QGroupBox(caption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Group = new QButtonGroup(this);
    auto* grid = new QGridLayout(Frame1);
    // The ports in two columns, as the system lists them.
    const int rows = (static_cast<int>(portNames.size()) + 1) / 2;
    for (int i = 0; i < portNames.size(); ++i) {
        auto* option = new QRadioButton(portWord + QLatin1Char(' ') + portNames[i], Frame1);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setProperty("port", portNames[i]);
        Group->addButton(option, i);
        grid->addWidget(option, i % qMax(rows, 1), i / qMax(rows, 1));
        Option1 << option;
    }
    // Any other device: a path typed in (a USB adapter by its by-id link,
    // a pseudo-terminal).
    OptionPath = new QRadioButton(portWord, Frame1);
    OptionPath->setObjectName(QStringLiteral("OptionPath"));
    Group->addButton(OptionPath, static_cast<int>(portNames.size()));
    TextPath = new QLineEdit(Frame1);
    TextPath->setObjectName(QStringLiteral("TextPath"));
    TextPath->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    TextPath->setMinimumWidth(TwipsToPixels(2600));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(OptionPath);
    pathRow->addWidget(TextPath, 1);
    grid->addLayout(pathRow, qMax(rows, 1), 0, 1, 2);
    connect(TextPath, &QLineEdit::textEdited, this, [this] { OptionPath->setChecked(true); });

    Label2 = new QLabel(QString::fromUtf8(txt(texts::main::HandshakingLabel)), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const std::string& word : txt.Words(texts::main::HandshakingWords))
        Combo2->addItem(QString::fromStdString(word));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    SetOkCancelCaptions(this, txt);

    auto* handshake = new QHBoxLayout;
    handshake->addWidget(Label2);
    handshake->addSpacing(TwipsToPixels(100));
    handshake->addWidget(Combo2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(handshake);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The current settings.
    const QString current = QString::fromStdString(Ports.ComPort);
    const int listed = portNames.indexOf(current);
    if (listed >= 0) {
        Option1[listed]->setChecked(true);
    } else {
        OptionPath->setChecked(true);
        TextPath->setText(current);
    }
    Combo2->setCurrentIndex(qBound(0, Ports.Handshaking, Combo2->count() - 1));

    connect(Command1, &QPushButton::clicked, this, &FrmSetComm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSetComm::Command1_Click() {
    QString port;
    if (OptionPath->isChecked()) {
        port = TextPath->text().trimmed();
    } else if (QAbstractButton* chosen = Group->checkedButton()) {
        port = chosen->property("port").toString();
    }
    if (!port.isEmpty()) Ports.ComPort = port.toStdString();
    Ports.Handshaking = Combo2->currentIndex();
    WritePortChoice(QString::fromStdString(Ports.ComPort), Ports.Handshaking, SettingsPath);
    accept();
}

}  // namespace vrt
