/*
 * Creates the named controls the test windows share: buttons that never become the dialog's
 * default, and small sunken labels used as lamps whose state SetLamp sets.
 */
#include "app/TestModeWidgets.h"

#include <QLabel>
#include <QPushButton>

namespace vrt {

QPushButton* TestModeButton(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* TestModeLamp(const char* name, QWidget* parent) {
    auto* lamp = new QLabel(parent);
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setFixedSize(18, 18);
    lamp->setFrameShape(QFrame::Panel);
    lamp->setFrameShadow(QFrame::Sunken);
    // Without auto-fill the label would not paint the palette's Window colour that SetLamp sets,
    // so it would never look lit or dark.
    lamp->setAutoFillBackground(true);
    SetLamp(lamp, QColor(), false);
    return lamp;
}

void SetLamp(QLabel* lamp, const QColor& colour, bool lit) {
    QPalette p = lamp->palette();
    p.setColor(QPalette::Window, lit ? colour : QColor(96, 96, 96));
    lamp->setPalette(p);
    lamp->setProperty("lit", lit);
}

}  // namespace vrt
