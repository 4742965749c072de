/*
 * Swaps Qt's own translation: any catalogue installed by an earlier call is removed and deleted,
 * and only for Chinese is zh_CN loaded from Qt's translations folder and installed.
 */
#include "app/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "texts/Texts.h"

namespace vrt {

void ApplyToolkitLanguage(int language) {
    // Remembers the one translator this function installed, so the next call can remove it.
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (language != Chinese) return;
    auto* translator = new QTranslator;
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

}  // namespace vrt
