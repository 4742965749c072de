#pragma once
// The picture shown while the program starts. It closes after two seconds or
// at once when clicked, and then reports that the main window may open.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "texts/Texts.h"

namespace vrt {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowMs = 2000;

    explicit frmSplash(const Texts& texts, QWidget* parent = nullptr);
    // The picture file of a language: StartE.jpg or StartC.jpg.
    static QString PictureFile(int language);
    bool HasPicture() const { return !Picture.isNull(); }

signals:
    // Emitted once, on the first tick or click.
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Finish();

    const Texts& Txt;
    QPixmap Picture;
    QTimer Timer1;
    bool Done = false;
};

}  // namespace vrt
