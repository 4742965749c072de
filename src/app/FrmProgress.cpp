/*
 * Shows a modal progress window with a percentage label and a bar that runs from 0 to 100. The
 * caller feeds it through SetProgressValue and swaps the caption while the port search runs. The
 * caller must end it with Finish: until then, closing the window or pressing Esc does not close it
 * but emits CancelRequested, and the caller decides when it really goes.
 */
#include "app/FrmProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "texts/MainTexts.h"
#include "texts/ProgressTexts.h"

namespace vrt {

FrmProgress::FrmProgress(const Texts& texts, int operation, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      Txt(texts) {
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    // Operation 2 takes the second caption; any other value takes the first.
    Caption = QString::fromUtf8(Txt.Word(texts::progress::Captions, operation == 2 ? 1 : 0));
    setWindowTitle(Caption);
    Label1 = new QLabel(QString::fromUtf8(Txt(texts::progress::CompletionLabel)), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QString::fromUtf8(Txt(texts::progress::ZeroPercent)), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(TwipsToPixels(600));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(TwipsToPixels(5000));

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Label2);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ProgressBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmProgress::SetProgressValue(int percent) {
    // Only the bar is clamped. The label shows the raw number, so 120 shows as 120 with the
    // percent sign while the bar stays full.
    ProgressBar1->setValue(qBound(0, percent, 100));
    Label2->setText(QString::number(percent) + QString::fromUtf8(texts::progress::PercentSign));
}

void FrmProgress::ShowSearching(bool searching) {
    // The search message is long: the window widens so the caption shows whole.
    setWindowTitle(searching ? QString::fromUtf8(Txt(texts::main::SearchMessage)) : Caption);
    if (searching) {
        // Measured in the title-bar font. qMax only ever widens the bar, so the window keeps its
        // wider size after the caption goes back.
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle());
        ProgressBar1->setMinimumWidth(qMax(ProgressBar1->minimumWidth(), titleWidth + 60));
    }
}

int FrmProgress::Value() const { return ProgressBar1->value(); }
QString FrmProgress::PercentText() const { return Label2->text(); }

void FrmProgress::Finish() {
    // Set before close() so that closeEvent and reject let the window go this time.
    Finishing = true;
    close();
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (!Finishing) {
        // Closing the window ends the exchange; it goes once the link has
        // closed the port.
        event->ignore();
        emit CancelRequested();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc arrives here, not in closeEvent, so it needs the same rule.
void FrmProgress::reject() {
    if (!Finishing) {
        emit CancelRequested();
        return;
    }
    QDialog::reject();
}

}  // namespace vrt
