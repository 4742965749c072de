#pragma once
// What the tests of the DTMF, Kestrel and test frequency windows share: a
// new configuration in a document, the scripted dialogs, and driving the
// windows with real key and mouse events.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/AppContext.h"
#include "codec/NewConfig.h"
#include "support/ScriptedDialogs.h"

namespace vrt::test {

template <class Form>
class EditorFixture : public ::testing::Test {
protected:
    Document Doc;
    Texts Txt;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};
    std::unique_ptr<Form> W;

    void SetUp() override { InitNewConfig(Doc, "20260101"); }

    // Opens the window, shown and active so that focus moves as for a user.
    Form& Open() {
        W = std::make_unique<Form>(Ctx, nullptr);
        W->show();
        QApplication::setActiveWindow(W.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(W.get()));
        return *W;
    }

    template <class T>
    T* Child(const char* name) {
        auto* child = W->template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QTableWidget* Grid() { return Child<QTableWidget>("MSFlexGrid1"); }

    void ClickCell(int row, int col) {
        QTableWidget* grid = Grid();
        const QRect cell = grid->visualItemRect(grid->item(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString Cell(int row, int col) { return Grid()->item(row, col)->text(); }

    // Picks a list entry the way a user does with the mouse: open the list
    // and click the entry.
    void Choose(const char* combo, const QString& entry) {
        auto* list = Child<QComboBox>(combo);
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << combo << " has no " << entry.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
        view->scrollTo(item, QAbstractItemView::PositionAtCenter);
        QApplication::processEvents();
        // The visible part of the entry (the last one of a long list may be cut).
        const QRect rect = view->visualRect(item).intersected(view->viewport()->rect());
        ASSERT_FALSE(rect.isEmpty()) << entry.toStdString();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_FALSE(view->isVisible());
    }

    // Focuses a box with a click, replaces its text by typing, then leaves it.
    void TypeInto(QLineEdit* box, const QString& typed) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
};

}  // namespace vrt::test
