/*
 * Builds the About dialog: the product icon and title, the version, language-dependent
 * description, model and disclaimer texts, and an OK button that accepts it, all in a layout fixed
 * to its size hint. Only the Chinese dialog adds a button that shows system facts through the
 * given Dialogs object. VersionText and SystemInformation produce the two generated texts; the
 * constructor uses the first, and StartSysInfo the second.
 */
#include "app/AboutWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include "app/Dialogs.h"
#include "texts/MainTexts.h"

namespace vrt {

namespace {

// Every shown text comes from UTF-8 text tables and passes through this conversion.
QString U(const char* text) { return QString::fromUtf8(text); }

// A one-pixel horizontal rule drawn by its stylesheet background; the constructor stacks a grey
// one over a white one with no spacing, which gives an etched line.
QFrame* SeparatorLine(QWidget* parent, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(color.name()));
    return line;
}

}  // namespace

// This release.
constexpr int VersionMajor = 1;
constexpr int VersionMinor = 1;
constexpr int VersionRevision = 1;

// The version word is always the Chinese one, whatever the dialog's language; with 1, 1, 1 the
// result is that word followed by "1.1.1".
QString AboutWindow::VersionText() {
    return U(texts::main::AboutVersionWord.Zh) +
           QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

QString AboutWindow::SystemInformation() {
    // What a system information tool would show first: the system, its
    // kernel, the toolkit and the processor.
    QString kernel = QSysInfo::kernelType();
    // Only the first letter is raised, so "linux" shows as "Linux"; the empty check keeps index 0
    // valid.
    if (!kernel.isEmpty()) kernel[0] = kernel[0].toUpper();
    // Four lines: the product name, the kernel type and version, the running Qt version, and the
    // processor architecture.
    return QSysInfo::prettyProductName() + QLatin1Char('\n') + kernel + QLatin1Char(' ') +
           QSysInfo::kernelVersion() + QLatin1Char('\n') + QStringLiteral("Qt ") + QString::fromLatin1(qVersion()) +
           QLatin1Char('\n') + QSysInfo::currentCpuArchitecture();
}

AboutWindow::AboutWindow(Language language, Dialogs& dialogs, QWidget* parent) : QDialog(parent), Dlg(dialogs) {
    using namespace texts::main;
    // The object name depends on the language.
    setObjectName(language == Chinese ? QStringLiteral("frmAbout") : QStringLiteral("FrmAbout2"));
    setWindowTitle(U(AboutCaption.In(language)));
    setModal(true);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QPixmap(QStringLiteral(":/icons/vrt5810.png")).scaled(48, 48, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation));
    picIcon->setAlignment(Qt::AlignTop);

    lblTitle = new QLabel(U(ProductName), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // The title is 1.8 times the label's default point size, in bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(U(AboutDescription.In(language)), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    Label1 = new QLabel(U(AboutModels.In(language)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // CRLF line ends in the text become plain newlines before the label wraps it.
    lblDisclaimer = new QLabel(U(AboutDisclaimer.In(language)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    // Without a minimum width, word wrap could squeeze the disclaimer into a narrow column.
    lblDisclaimer->setMinimumWidth(380);

    cmdOK = new QPushButton(U(AboutOk.In(language)), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addWidget(lblDescription);
    texts->addWidget(Label1);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addLayout(texts, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    // The system information button and its Chinese label exist only in the Chinese dialog;
    // otherwise cmdSysInfo is never set here.
    if (language == Chinese) {
        cmdSysInfo = new QPushButton(U(AboutSysInfoButton.Zh), this);
        cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
        connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::StartSysInfo);
        buttons->addWidget(cmdSysInfo);
    }
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* line0 = SeparatorLine(this, QColor(0x80, 0x80, 0x80));
    line0->setObjectName(QStringLiteral("Line1_0"));
    auto* line1 = SeparatorLine(this, Qt::white);
    line1->setObjectName(QStringLiteral("Line1_1"));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(line0);
    lines->addWidget(line1);
    layout->addLayout(lines);
    layout->addLayout(bottom);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutWindow::StartSysInfo() {
    // No system information tool to start here: the facts it would show
    // first are shown directly.
    const QString info = SystemInformation();
    // Information that is empty or only whitespace shows the unavailable message instead.
    if (info.trimmed().isEmpty()) {
        Dlg.Message(this, U(texts::main::SysInfoUnavailable.Zh), DlgIcon::None, DlgButtons::Ok, QString());
        return;
    }
    // The facts are shown under the dialog's own title.
    Dlg.Inform(this, windowTitle(), info);
}

}  // namespace vrt
