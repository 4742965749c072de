/*
 * Maps the program's own dialog enums onto QMessageBox and QFileDialog. Message builds a box
 * through MakeMessageBox, runs it modally and turns the button pressed back into a DlgAnswer. The
 * file dialogs hand back whatever path QFileDialog's static calls return.
 */
#include "app/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <memory>

namespace vrt {

namespace {

// DlgIcon::None, and any value outside the enum, falls through to NoIcon.
QMessageBox::Icon ToQt(DlgIcon icon) {
    switch (icon) {
        case DlgIcon::Information: return QMessageBox::Information;
        case DlgIcon::Question: return QMessageBox::Question;
        case DlgIcon::Exclamation: return QMessageBox::Warning;
        case DlgIcon::Critical: return QMessageBox::Critical;
        case DlgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Any value outside the five cases falls back to a single Ok button.
QMessageBox::StandardButtons ToQt(DlgButtons buttons) {
    switch (buttons) {
        case DlgButtons::Ok: return QMessageBox::Ok;
        case DlgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case DlgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case DlgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case DlgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

}  // namespace

QMessageBox* MakeMessageBox(QWidget* parent, const QString& text, DlgIcon icon, DlgButtons buttons,
                            const QString& title) {
    // CR LF pairs in the text become single newlines before the box is built.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An empty title gives the box the program's name as its caption.
    return new QMessageBox(ToQt(icon), title.isEmpty() ? QStringLiteral("VRT5810") : title, shown, ToQt(buttons),
                           parent);
}

DlgAnswer QtDialogs::Message(QWidget* parent, const QString& text, DlgIcon icon, DlgButtons buttons,
                             const QString& title) {
    // The box is owned here and deleted when Message returns. exec blocks until the box is
    // answered.
    std::unique_ptr<QMessageBox> box(MakeMessageBox(parent, text, icon, buttons, title));
    switch (box->exec()) {
        case QMessageBox::Ok: return DlgAnswer::Ok;
        case QMessageBox::Yes: return DlgAnswer::Yes;
        case QMessageBox::No: return DlgAnswer::No;
        case QMessageBox::Retry: return DlgAnswer::Retry;
        // Any other result, Cancel included, is reported as Cancel.
        default: return DlgAnswer::Cancel;
    }
}

QString QtDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& presetName,
                                const QString& filter) {
    // presetName is the suggested file name. The dialog itself asks nothing when the chosen file
    // already exists.
    return QFileDialog::getSaveFileName(parent, caption, presetName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

}  // namespace vrt
