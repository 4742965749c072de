#include "app/WindowRegistry.h"

#include "app/frmMain.h"

namespace vrt {

void RegisterWindows(frmMain& main) {
    [[maybe_unused]] ChildWindows& windows = main.Windows();
    // Editors: windows.Add<ClassName>("ClassName");
}

}  // namespace vrt
