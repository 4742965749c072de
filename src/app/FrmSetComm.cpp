/*
 * Builds the port dialog from a list of port entries. There is one radio button per listed port,
 * plus a radio button for a typed device path, and a handshaking combo filled from the text table.
 * The current port from the settings picks a listed button, or else fills the path box. ChosenPort
 * reads the choice, either the "port" property of the checked button or the trimmed path. It feeds
 * both the connection check and OK. OK writes port and handshaking into the shared settings and
 * into the settings file, then accepts.
 */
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
#include <algorithm>

#include "app/FrmConnectionCheck.h"
#include "editors/EditorConventions.h"
#include "serial/PortSettingsStore.h"
#include "texts/MainTexts.h"
#include "texts/SerialTexts.h"

namespace vrt {

namespace {

// With no names given, the system's current port list is used. Given names become entries with no
// details, so they are laid out in two columns.
std::vector<PortEntry> Entries(const QStringList& names) {
    if (names.isEmpty()) return ListSerialPorts();
    std::vector<PortEntry> entries;
    for (const QString& name : names) entries.push_back(PortEntry{.SystemName = name});
    return entries;
}

// What the adapter says it is and its by-id name, or empty.
QString Details(const PortEntry& port) {
    // Example: description "USB serial" and manufacturer "Maker", with by-id
    // "/dev/serial/by-id/usb-X-if00", give "USB serial, Maker  usb-X-if00". The manufacturer is
    // skipped when the description already contains it.
    QString about = port.Description;
    if (!port.Manufacturer.isEmpty() && !about.contains(port.Manufacturer))
        about += (about.isEmpty() ? QString() : QStringLiteral(", ")) + port.Manufacturer;
    if (!port.ById.isEmpty())
        about += (about.isEmpty() ? QString() : QStringLiteral("  ")) + port.ById.section(QLatin1Char('/'), -1);
    return about;
}

}  // namespace

FrmSetComm::FrmSetComm(AppContext& context, link::PortSettings& ports, QString settingsPath, QWidget* parent,
                       QStringList portNames)
    : FrmSetComm(context, ports, std::move(settingsPath), parent, Entries(portNames)) {}

FrmSetComm::FrmSetComm(AppContext& context, link::PortSettings& ports, QString settingsPath, QWidget* parent,
                       const std::vector<PortEntry>& listed)
    : QDialog(parent), Ctx(context), Ports(ports), SettingsPath(std::move(settingsPath)) {
    setObjectName(QStringLiteral("FrmSetComm"));
    const Texts& txt = Ctx.Txt;
    const QString caption = QString::fromUtf8(txt(texts::main::PortDialogCaption));
    const QString portWord = QString::fromUtf8(txt(texts::main::PortWord));
    setWindowTitle(caption);
    QStringList portNames;
    for (const PortEntry& port : listed) portNames << port.SystemName;
    // One port with details is enough to switch the whole list to the one-column layout.
    const bool detailed = std::any_of(listed.begin(), listed.end(), [](const PortEntry& p) { return !Details(p).isEmpty(); });

    Frame1 = new QGroupBox(caption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Group = new QButtonGroup(this);
    auto* grid = new QGridLayout(Frame1);
    // The ports as the system lists them: in two columns, or in one with
    // each adapter's description and by-id name under its port.
    const int rows = detailed ? static_cast<int>(portNames.size()) : (static_cast<int>(portNames.size()) + 1) / 2;
    for (int i = 0; i < portNames.size(); ++i) {
        const QString details = Details(listed[static_cast<std::size_t>(i)]);
        auto* option = new QRadioButton(
            portWord + QLatin1Char(' ') + portNames[i] + (details.isEmpty() ? QString() : QLatin1Char('\n') + details),
            Frame1);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The bare system name, without the "port" word or details, is what ChosenPort returns.
        option->setProperty("port", portNames[i]);
        Group->addButton(option, i);
        // qMax(rows, 1) keeps the division valid when no port is listed.
        grid->addWidget(option, i % qMax(rows, 1), i / qMax(rows, 1));
        Option1 << option;
    }
    // Any other device: a path typed in (a USB adapter by its by-id link,
    // a pseudo-terminal).
    OptionPath = new QRadioButton(portWord, Frame1);
    OptionPath->setObjectName(QStringLiteral("OptionPath"));
    // The path button's id comes right after the listed ports' ids 0..n-1.
    Group->addButton(OptionPath, static_cast<int>(portNames.size()));
    TextPath = new QLineEdit(Frame1);
    TextPath->setObjectName(QStringLiteral("TextPath"));
    TextPath->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    TextPath->setMinimumWidth(TwipsToPixels(2600));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(OptionPath);
    pathRow->addWidget(TextPath, 1);
    // The path row sits under the last port row and spans both columns.
    grid->addLayout(pathRow, qMax(rows, 1), 0, 1, 2);
    // textEdited fires only on user typing, so the setText below does not trigger it.
    connect(TextPath, &QLineEdit::textEdited, this, [this] { OptionPath->setChecked(true); });

    Label2 = new QLabel(QString::fromUtf8(txt(texts::main::HandshakingLabel)), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // The combo position is the stored Handshaking value, so the word order fixes the meaning of
    // each number.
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
    CheckButton = new QPushButton(QString::fromUtf8(txt(texts::serial::CheckConnectionButton)), this);
    CheckButton->setObjectName(QStringLiteral("CheckButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckButton);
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
    const int currentIndex = portNames.indexOf(current);
    // A port that is not listed, an empty one included, goes into the path box with the path
    // option checked.
    if (currentIndex >= 0) {
        Option1[currentIndex]->setChecked(true);
    } else {
        OptionPath->setChecked(true);
        TextPath->setText(current);
    }
    // An out-of-range stored value is clamped. For example, 7 with three words shows the last
    // word.
    Combo2->setCurrentIndex(qBound(0, Ports.Handshaking, Combo2->count() - 1));

    connect(Command1, &QPushButton::clicked, this, &FrmSetComm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckButton, &QPushButton::clicked, this, &FrmSetComm::CheckConnection_Click);
}

QString FrmSetComm::ChosenPort() const {
    if (OptionPath->isChecked()) return TextPath->text().trimmed();
    if (QAbstractButton* chosen = Group->checkedButton()) return chosen->property("port").toString();
    // Nothing checked gives an empty string.
    return {};
}

void FrmSetComm::CheckConnection_Click() {
    auto* check = new FrmConnectionCheck(Ctx, this);
    // The check window is not run modally. It deletes itself when closed and may be given an empty
    // port.
    check->setAttribute(Qt::WA_DeleteOnClose);
    check->Check(ChosenPort());
}

void FrmSetComm::Command1_Click() {
    const QString port = ChosenPort();
    // An empty choice keeps the previous port. Handshaking is always taken, and both are written
    // to the settings file.
    if (!port.isEmpty()) Ports.ComPort = port.toStdString();
    Ports.Handshaking = Combo2->currentIndex();
    WritePortChoice(QString::fromStdString(Ports.ComPort), Ports.Handshaking, SettingsPath);
    accept();
}

}  // namespace vrt
