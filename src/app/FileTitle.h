#pragma once
#include <QString>

namespace vrt {

// The part of a path after its last separator ("/" or "\"); a path
// without one is returned whole.
inline QString FileTitleOf(const QString& path) {
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

}  // namespace vrt
