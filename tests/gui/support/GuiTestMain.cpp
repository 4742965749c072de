// main() of every GUI test: a QApplication on the offscreen platform (unless
// the caller chose one), settings and standard paths in Qt's test locations
// so a test never reads or writes the user's own settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrt5810"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
