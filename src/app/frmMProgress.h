#pragma once
// The progress of a group write: the current radio's percentage and bar as
// in a single write, and below them which radio of how many is being written.
#include "app/FrmProgress.h"

namespace vrt {

class frmMProgress : public FrmProgress {
    Q_OBJECT
public:
    frmMProgress(const Texts& texts, int radioCount, QWidget* parent);

    // Radio current of count is being written (Label3, ProgressBar2).
    void SetRadio(int current, int count);

    int RadioValue() const;
    QString RadioText() const;

private:
    QLabel* Label4;
    QLabel* Label3;
    QProgressBar* ProgressBar2;
};

}  // namespace vrt
