/*
 * Adds, under the single-write progress contents, a row naming the radio being written and a
 * second bar over the radio count. SetRadio drives both from one index, and the accessors read
 * them back.
 */
#include "app/frmMProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "texts/ProgressTexts.h"

namespace vrt {

frmMProgress::frmMProgress(const Texts& texts, int radioCount, QWidget* parent)
    : FrmProgress(texts, 2, parent) {
    setObjectName(QStringLiteral("frmMProgress"));
    Label4 = new QLabel(QString::fromUtf8(texts(texts::progress::WritingRadioLabel)), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setMinimumWidth(TwipsToPixels(600));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setTextVisible(false);

    auto* row = new QHBoxLayout;
    row->addWidget(Label4);
    row->addWidget(Label3);
    row->addStretch();
    // Assumes the base window installed a QVBoxLayout; the new row and bar go below its own
    // contents.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->addSpacing(4);
    layout->addLayout(row);
    layout->addWidget(ProgressBar2);
    SetRadio(1, radioCount);
}

void frmMProgress::SetRadio(int current, int count) {
    // A count below 1 is raised to 1 so the range is never empty. For example, radio 3 of 5 fills
    // three fifths, while radio 7 of 5 shows a full bar but the label still reads 7.
    ProgressBar2->setRange(0, qMax(1, count));
    ProgressBar2->setValue(qBound(0, current, qMax(1, count)));
    Label3->setText(QString::number(current));
}

int frmMProgress::RadioValue() const {
    return ProgressBar2->value();
}
QString frmMProgress::RadioText() const {
    return Label3->text();
}

}  // namespace vrt
