#include "app/WindowRegistry.h"

#include "app/frmMain.h"
#include "editors/frmCommChInfo.h"

namespace vrt {

void RegisterWindows(frmMain& main) {
    ChildWindows& windows = main.Windows();
    windows.Add<frmCommChInfo>(QStringLiteral("frmCommChInfo"));
}

}  // namespace vrt
