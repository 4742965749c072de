#pragma once
// Where the windows of the other parts of the program plug into the main
// window: one line per editor (opened from the Edit menu and the tree) and
// one per dialog a menu entry runs.
namespace vrt {

class frmMain;

void RegisterWindows(frmMain& main);

}  // namespace vrt
