#pragma once
// The progress of a read or write: caption by operation, the percentage and
// its bar. While the port search runs the caption shows the search message.
#include <QDialog>

#include "texts/Texts.h"

class QLabel;
class QProgressBar;

namespace vrt {

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    // operation: 1 read, 2 write.
    FrmProgress(const Texts& texts, int operation, QWidget* parent);

    void SetProgressValue(int percent);
    // The search message as the caption (true), or the caption back (false).
    void ShowSearching(bool searching);

    int Value() const;
    QString PercentText() const;

signals:
    // The user closed the window while the exchange runs.
    void CancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    const Texts& Txt;
    QString Caption;
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    bool Finishing = false;

public:
    // Closes the window at the end of the exchange (no cancel request).
    void Finish();
};

}  // namespace vrt
