#pragma once
// What the editor window tests share: a document with a new configuration,
// the language and a scripted dialog service bundled as the AppContext, and
// user actions done with real mouse and key events.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "app/AppContext.h"
#include "codec/NewConfig.h"
#include "support/ScriptedDialogs.h"

namespace vrt::test {

struct EditorContext {
    explicit EditorContext(Language language = English, std::string model = "5810") {
        Txt.CurLanguage = language;
        InitNewConfig(Doc, "20260101");
        Doc.ModelNo = std::move(model);
    }
    Document Doc;
    Texts Txt;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
};

template <class W>
W* Child(QWidget* form, const char* name) {
    return form->findChild<W*>(QString::fromLatin1(name));
}

inline QStringList Entries(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

// Opens the list (F4) and clicks the entry with the given text. Returns
// false when the list has no such entry or the click did not close the list
// (what the list shows afterwards is for the caller to check).
inline bool Pick(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    if (index < 0) return false;
    QTest::keyClick(combo, Qt::Key_F4);
    auto* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return false;
    const auto modelIndex = view->model()->index(index, combo->modelColumn(), view->rootIndex());
    view->scrollTo(modelIndex);
    const QRect rect = view->visualRect(modelIndex);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    return !view->window()->isVisible();
}

// Clicks a check box on its indicator.
inline void ClickCheck(QAbstractButton* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Shows the form as a window so that focus and key events behave as for a user.
inline void ShowActive(QWidget& form) {
    form.show();
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
}

}  // namespace vrt::test
