#pragma once
// Controls the test mode and tuning windows share: buttons that never take
// Enter for themselves, and the indicator lamps.
#include <QColor>

class QLabel;
class QPushButton;
class QWidget;

namespace vrt {

QPushButton* TestModeButton(const char* name, QWidget* parent);
// A lamp of 18 x 18 pixels, dark until lit.
QLabel* TestModeLamp(const char* name, QWidget* parent);
// Lights the lamp in the colour, or darkens it; its property "lit" says which.
void SetLamp(QLabel* lamp, const QColor& colour, bool lit);

}  // namespace vrt
