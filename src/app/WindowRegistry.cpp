/*
 * Registers each editor window type with the main window's child-window list under its object
 * name. Those names are the strings frmMain's Edit entries and tree nodes pass to ShowChildWindow,
 * so a name registered here must match them exactly.
 */
#include "app/WindowRegistry.h"

#include "app/frmMain.h"
#include "editors/FrmDTMF.h"
#include "editors/FrmEmbMsg.h"
#include "editors/FrmKestrel.h"
#include "editors/FrmKeyAssignm.h"
#include "editors/FrmOptFeatures.h"
#include "editors/FrmScanInfo.h"
#include "editors/FrmTestFre.h"
#include "editors/frmCommChInfo.h"

namespace vrt {

void RegisterWindows(frmMain& main) {
    ChildWindows& windows = main.Windows();
    windows.Add<frmCommChInfo>(QStringLiteral("frmCommChInfo"));
    windows.Add<FrmOptFeatures>(QStringLiteral("FrmOptFeatures"));
    windows.Add<FrmKeyAssignm>(QStringLiteral("FrmKeyAssignm"));
    windows.Add<FrmScanInfo>(QStringLiteral("FrmScanInfo"));
    windows.Add<FrmDTMF>(QStringLiteral("FrmDTMF"));
    windows.Add<FrmKestrel>(QStringLiteral("FrmKestrel"));
    windows.Add<FrmTestFre>(QStringLiteral("FrmTestFre"));
    windows.Add<FrmEmbMsg>(QStringLiteral("FrmEmbMsg"));
}

}  // namespace vrt
