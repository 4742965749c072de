/*
 * Test base that owns a document, texts, a scripted dialog service and the context tying them
 * together, and builds the channel grid window on demand. OpenGrid sets the language first and
 * replaces any earlier grid, so a test that switches language reopens it. Channels are set through
 * SetChannelField rather than by writing fields. The click and key helpers aim at the table
 * viewport and at whatever widget holds focus, so input follows focus as a user's would.
 */
#pragma once
// A channel grid on a fresh document with the scripted dialog service, driven
// by real key and mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/AppContext.h"
#include "editors/FrmCHInfoEdit.h"
#include "editors/frmCommChInfo.h"
#include "display/ChannelList.h"
#include "codec/Document.h"
#include "support/ScriptedDialogs.h"

namespace vrt::test {

class ChannelWindowsFixture : public ::testing::Test {
protected:
    Document Doc;
    Texts Txt;
    ScriptedDialogs Dlg;
    // Declared after the three objects it refers to, so they exist when it is built.
    AppContext Ctx{Doc, Txt, Dlg};
    std::unique_ptr<frmCommChInfo> Grid;

    void OpenGrid(Language language = English) {
        Txt.CurLanguage = language;
        // Reset first so the old and new grids never exist at the same time.
        Grid.reset();
        Grid = std::make_unique<frmCommChInfo>(Ctx);
        Grid->show();
        QApplication::setActiveWindow(Grid.get());
        // A failed ASSERT here returns only from this helper; the calling test goes on unless it
        // checks HasFatalFailure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
    }
    void TearDown() override { Grid.reset(); }

    // A channel set up through the record's own write path.
    void AddChannel(int no, const char* rx, const char* tx = "") {
        // An empty tx writes only the receive frequency and leaves the transmit field as that
        // write left it.
        ASSERT_TRUE(SetChannelField(Doc, Txt.CurLanguage, ChannelNo(no), ColRxFreq, rx).Result);
        if (*tx) {
            ASSERT_TRUE(SetChannelField(Doc, Txt.CurLanguage, ChannelNo(no), ColTxFreq, tx).Result);
        }
    }
    const ChannelEntry* Entry(int no) const { return ChannelEntryOf(Doc, no); }

    QTableWidget* Table() const { return Grid->Grid(); }
    // Looked up by object name on every call; the result is null if the grid has no such child.
    QLineEdit* Text1() const { return Grid->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QString Cell(int row, int col) const { return Table()->item(row, col)->text(); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    void ClickCell(int row, int col) {
        const QRect r = Table()->visualItemRect(Table()->item(row, col));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, r.center());
    }
    void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }

    // Picks an entry of a drop-down list with the keyboard, as a user does.
    static void Choose(QComboBox* list, const QString& text) {
        ASSERT_GE(list->findText(text), 0) << text.toStdString();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->count() && list->currentText() != text; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentText(), text);
    }
    static QStringList Items(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    }
};

}  // namespace vrt::test
