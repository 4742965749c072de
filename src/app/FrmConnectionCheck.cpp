/*
 * A modal window that runs a connection check on a port and shows its text report. Check first
 * shows the window with a waiting line, then runs the check on the next pass of the event loop.
 * While checking_ is set, the Close button is disabled and both closeEvent and reject refuse to
 * close. Once the report is in, checking_ is cleared and Checked is emitted.
 */
#include "app/FrmConnectionCheck.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "serial/RadioProbe.h"
#include "texts/SerialTexts.h"

namespace vrt {

FrmConnectionCheck::FrmConnectionCheck(AppContext& context, QWidget* parent) : QDialog(parent), Ctx(context) {
    setObjectName(QStringLiteral("FrmConnectionCheck"));
    setWindowTitle(QString::fromUtf8(Ctx.Txt(texts::serial::ConnectionCheckCaption)));
    setModal(true);
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("Report"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CloseButton = new QPushButton(QString::fromUtf8(Ctx.Txt(texts::serial::CloseButton)), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addLayout(buttons);
    resize(720, 320);
}

void FrmConnectionCheck::Check(const QString& port) {
    checking_ = true;
    CloseButton->setEnabled(false);
    Text->setPlainText(QString::fromUtf8(Ctx.Txt(texts::serial::CheckingPort)).arg(port));
    show();
    // The window shows before the port is tried (which takes a few seconds).
    QTimer::singleShot(0, this, [this, port] {
        std::optional<std::string> which;
        // An empty port becomes an empty optional, so the check is given no port.
        if (!port.isEmpty()) which = port.toStdString();
        const auto findings = doctor::Diagnose(CheckConnection(which));
        Text->setPlainText(QString::fromStdString(doctor::ReportText(findings)));
        checking_ = false;
        CloseButton->setEnabled(true);
        emit Checked();
    });
}

QString FrmConnectionCheck::Report() const { return Text->toPlainText(); }

// A close from the title bar is ignored while the check runs. Afterwards the usual dialog close
// applies.
void FrmConnectionCheck::closeEvent(QCloseEvent* event) {
    if (checking_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape and the Close button both end here, so neither can dismiss the window before the check is
// done.
void FrmConnectionCheck::reject() {
    if (!checking_) QDialog::reject();
}

}  // namespace vrt
