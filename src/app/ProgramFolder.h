#pragma once
// Where the program's own files are: dec.tbl, the splash pictures and the
// help pages lie beside the binary in a build, or in share/vrt5810 beside
// bin/ once installed.
#include <QString>

namespace vrt {

// The folder of the running binary.
QString ProgramFolder();
// The first existing of ProgramFolder()/relative and
// ProgramFolder()/../share/vrt5810/relative; the first when neither exists.
QString ProgramFile(const QString& relative);

}  // namespace vrt
