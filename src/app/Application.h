#pragma once
// The whole run of the desktop application: command line, language, the
// virtual radio when asked for, the splash window and the main window.
#include <functional>

class QWidget;

namespace vrt {

// onMainShown is called once the main window has been shown (benchmarks).
int RunApplication(int argc, char** argv, const std::function<void(QWidget*)>& onMainShown = {});

}  // namespace vrt
