/*
 * Shows the start picture frameless and centred on the primary screen, or paints a gradient card
 * with the product name and description when the picture does not load. The constructor starts a
 * single-shot timer, and its timeout and any mouse press both lead to Finish. Finish emits
 * Finished once and closes the widget, which WA_DeleteOnClose then deletes, so listeners must not
 * keep the pointer.
 */
#include "app/frmSplash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "app/ProgramFolder.h"
#include "texts/MainTexts.h"

namespace vrt {

QString frmSplash::PictureFile(int language) {
    return ProgramFile(QString::fromUtf8(texts::main::SplashPicture.In(language)));
}

frmSplash::frmSplash(const Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Txt(texts) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    Picture.load(PictureFile(Txt.CurLanguage));
    // A missing picture gets a drawn title of the same size; the window
    // still closes and opens the main window.
    setFixedSize(Picture.isNull() ? QSize(480, 300) : Picture.size());
    // Centring uses the size fixed just above; with no primary screen the window keeps the
    // position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1.setSingleShot(true);
    Timer1.setInterval(ShowMs);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Finish);
    Timer1.start();
}

void frmSplash::Finish() {
    // Without this guard a click after the timeout, or a second click, would emit Finished twice.
    if (Done) return;
    Done = true;
    Timer1.stop();
    emit Finished();
    close();
}

void frmSplash::mousePressEvent(QMouseEvent*) { Finish(); }

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!Picture.isNull()) {
        p.drawPixmap(0, 0, Picture);
        return;
    }
    // The fallback centres text vertically inside shrunk rects, so the title's middle sits at
    // (h-40)/2 and the description's at (h+90)/2: on the 300 px card, y 130 and 195.
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(0x0f, 0x2d, 0x4f));
    background.setColorAt(1, QColor(0x2c, 0x6a, 0xa0));
    p.fillRect(rect(), background);
    p.setPen(Qt::white);
    QFont title = font();
    title.setPixelSize(56);
    title.setBold(true);
    p.setFont(title);
    p.drawText(rect().adjusted(30, 0, 0, -40), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(texts::main::ProductName));
    QFont line = font();
    line.setPixelSize(18);
    p.setFont(line);
    p.drawText(rect().adjusted(32, 90, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(Txt(texts::main::AboutDescription)));
}

}  // namespace vrt
