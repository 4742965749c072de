#pragma once
// What the windows of the desktop application share for the whole run:
// the document being edited, the interface language and the dialog service.
// Passed by reference to every window; nothing of it is a global.
#include "app/Dialogs.h"
#include "codec/Document.h"
#include "texts/Texts.h"

namespace vrt {

struct AppContext {
    Document& Doc;
    Texts& Txt;
    Dialogs& Dlg;
};

}  // namespace vrt
