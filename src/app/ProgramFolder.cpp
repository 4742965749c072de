/*
 * Finds the program's own files, trying a relative path beside the running binary and then inside
 * the data folder reached from it.
 */
#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "BuildInfo.h"

namespace vrt {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ProgramFile(const QString& relative) {
    const QDir bin(ProgramFolder());
    const QString beside = bin.filePath(relative);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir::cleanPath(bin.filePath(QString::fromLatin1(DataFolderFromBin) + QLatin1Char('/') + relative));
    if (QFileInfo::exists(installed)) return installed;
    // Neither exists: the path beside the binary comes back anyway.
    return beside;
}

}  // namespace vrt
