#pragma once
// Where the program's own files are: dec.tbl, the splash pictures and the
// help pages lie beside the binary in a build tree, or in the data folder
// (share/vrt5810) of an installed one.
#include <QString>

namespace vrt {

// The folder of the running binary.
QString ProgramFolder();
// The first existing of ProgramFolder()/relative and
// the installed data folder's relative; the first when neither exists.
QString ProgramFile(const QString& relative);

}  // namespace vrt
