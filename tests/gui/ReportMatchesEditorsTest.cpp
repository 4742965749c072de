// The report and `show` say what the editor windows show: every caption and
// shown value of each window, loaded on a full configuration, equals the
// line of its report section.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <memory>

#include "app/AppContext.h"
#include "editors/FlexGrid.h"
#include "editors/FrmDTMF.h"
#include "editors/FrmEmbMsg.h"
#include "editors/FrmKestrel.h"
#include "editors/FrmKeyAssignm.h"
#include "editors/FrmOptFeatures.h"
#include "editors/FrmScanInfo.h"
#include "editors/FrmTestFre.h"
#include "display/ReportData.h"
#include "support/FullConfig.h"
#include "support/ScriptedDialogs.h"
#include "texts/PrintTexts.h"

namespace vrt::test {
namespace {

QString Qs(const std::string& s) {
    return QString::fromStdString(s);
}

// One line of a section and the controls that show it: a label (or none)
// and a list, text box or check box.
struct Shows {
    // Null when the line has no separate label; a check box carries its own caption.
    const char* Label;
    const char* Control;
};

// The parameter is the language; every report section is built in the same language as the
// windows.
class ReportMatchesEditors : public ::testing::TestWithParam<int> {
protected:
    // A full configuration, so every control has a value to compare.
    Document Doc = FullConfigDocument();
    Texts Txt;
    ScriptedDialogs Dlg;
    AppContext Ctx{Doc, Txt, Dlg};

    // SetUp runs before the test body builds its windows, so they load their texts in this
    // language.
    void SetUp() override { Txt.CurLanguage = static_cast<std::int16_t>(GetParam()); }

    // The caption and value the window shows for one line.
    std::pair<QString, QString> Shown(QWidget& form, const Shows& s) {
        QString caption;
        if (s.Label) {
            auto* label = form.findChild<QLabel*>(QString::fromLatin1(s.Label));
            // EXPECT rather than ASSERT, because ASSERT needs a void function; a missing label
            // leaves the caption empty and fails the later comparison.
            EXPECT_NE(label, nullptr) << s.Label;
            if (label) caption = label->text();
        }
        QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(s.Control));
        EXPECT_NE(control, nullptr) << s.Control;
        // Trimmed so spaces around a list entry do not count against the report value.
        if (auto* combo = qobject_cast<QComboBox*>(control)) return {caption, combo->currentText().trimmed()};
        if (auto* box = qobject_cast<QLineEdit*>(control)) return {caption, box->text()};
        // A check box gives its own text as the caption and its state as the On/Off word in the
        // current language, index 1 when checked.
        if (auto* check = qobject_cast<QCheckBox*>(control))
            return {check->text(),
                    Qs(texts::print::OnOffWords.In(Txt.CurLanguage, check->isChecked() ? 1 : 0))};
        // A missing control or another widget type gives an empty pair, which fails against any
        // non-empty report line.
        return {};
    }

    // hiddenToo: also the controls the window keeps out of sight are those
    // the report marks hidden (windows with tab pages hide their other pages).
    void ExpectSame(QWidget& form, const ReportSection& section, const std::vector<Shows>& controls,
                    bool hiddenToo = false) {
        EXPECT_EQ(form.windowTitle(), Qs(section.Caption));
        // ASSERT keeps the indices below in range; the controls must be listed in the order of the
        // section's lines.
        ASSERT_EQ(section.Lines.size(), controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ReportLine& line = section.Lines[i];
            const auto [caption, value] = Shown(form, controls[i]);
            // Text lines carry no caption of their own, so only their value is compared.
            if (line.Kind != ReportLineKind::Text) EXPECT_EQ(caption, Qs(line.Label)) << controls[i].Control;
            EXPECT_EQ(value, Qs(line.Value)) << controls[i].Control;
            auto* control = form.findChild<QWidget*>(QString::fromLatin1(controls[i].Control));
            if (hiddenToo && control)
                EXPECT_EQ(line.Hidden, !control->isVisibleTo(&form)) << controls[i].Control;
            // Windows without pages may not have any hidden line.
            if (!hiddenToo) EXPECT_FALSE(line.Hidden) << controls[i].Control;
        }
    }

    // Grid rows that hold something, as "row: col1 | col2".
    static QStringList GridRows(QWidget& form, int cols) {
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        QStringList rows;
        // Row 0 and column 0 are skipped because both loops start at 1. For example, row 3 holding
        // 123 and 456 gives "3: 123 | 456".
        for (int r = 1; r < grid->rowCount(); ++r) {
            QStringList cells;
            bool any = false;
            for (int c = 1; c <= cols; ++c) {
                cells << CellText(grid, r, c);
                any = any || !cells.last().isEmpty();
            }
            // A row is kept only if at least one of its cells holds text.
            if (any) rows << QStringLiteral("%1: %2").arg(r).arg(cells.join(" | "));
        }
        return rows;
    }
};

TEST_P(ReportMatchesEditors, OptionalFeatures) {
    FrmOptFeatures w(Ctx);
    const ConfigRecord before = Doc.WorkRecord;
    ExpectSame(w, OptionSection(Doc, GetParam()),
               {{"Label1_0", "Combo1_0"}, {"Label1_1", "Combo1_1"}, {"Label1_2", "Combo1_2"},
                {"Label1_3", "Combo1_3"}, {"Label1_4", "Combo1_4"}, {nullptr, "Check1_0"},
                {nullptr, "Check1_1"},    {nullptr, "Check1_2"},    {nullptr, "Check1_3"},
                {"Label2_0", "Combo2_0"}, {"Label2_1", "Combo2_1"}, {"Label2_2", "Text1_0"},
                {"Label2_3", "Text1_1"},  {nullptr, "Check2_0"},    {"Label3_0", "Combo3_0"},
                {"Label3_1", "Combo3_1"}, {nullptr, "Check2_1"},    {nullptr, "Check2_2"},
                {nullptr, "Check2_3"},    {nullptr, "Check3"}},
               true);
    // Loading every control into the window must leave the record untouched.
    EXPECT_EQ(Doc.WorkRecord, before);
}

TEST_P(ReportMatchesEditors, KeysScanAndMessage) {
    {
        FrmKeyAssignm w(Ctx);
        ExpectSame(w, KeySection(Doc, GetParam()), {{"Label1_0", "Combo1_0"}, {"Label1_1", "Combo1_1"}});
    }
    {
        FrmScanInfo w(Ctx);
        std::vector<Shows> rows;
        static const char* labels[] = {"Label1_0", "Label1_1", "Label1_2", "Label1_3",
                                       "Label1_4", "Label1_5", "Label1_6"};
        static const char* combos[] = {"Combo1_0", "Combo1_1", "Combo1_2", "Combo1_3",
                                       "Combo1_4", "Combo1_5", "Combo1_6"};
        for (int i = 0; i < 7; ++i) rows.push_back({labels[i], combos[i]});
        ExpectSame(w, ScanSection(Doc, GetParam()), rows);
    }
    {
        FrmEmbMsg w(Ctx);
        ExpectSame(w, MessageSection(Doc, GetParam()), {{nullptr, "Text1_0"}, {nullptr, "Text1_1"}});
    }
}

TEST_P(ReportMatchesEditors, DtmfAndKestrel) {
    {
        FrmDTMF w(Ctx);
        ExpectSame(w, DtmfSection(Doc, GetParam()),
                   {{"Label1_0", "Combo1_0"},
                    {"Label1_1", "Combo1_1"},
                    {"Label1_2", "Combo1_2"},
                    {"Label1_3", "Combo1_3"},
                    {"Label1_4", "Combo1_4"},
                    {nullptr, "Check1"},
                    {"Label2_0", "Text1"},
                    {"Label2_1", "Combo2_0"},
                    {"Label2_2", "Combo2_1"},
                    {"Label2_3", "Combo2_2"},
                    {"Label2_4", "Combo2_3"},
                    {nullptr, "Check2"},
                    {"Label3_0", "Text2"},
                    {"Label3_1", "Combo3"}});
        QStringList autodial;
        // Each autodial line becomes "label: value" to match the one-column grid rows. Row 2
        // holding 123 needs the label "2" and the value "123".
        for (const ReportLine& line : AutodialSection(Doc, GetParam()).Lines)
            autodial << Qs(line.Label + ": " + line.Value);
        EXPECT_EQ(GridRows(w, 1), autodial);
    }
    {
        FrmKestrel w(Ctx);
        ExpectSame(w, KestrelSection(Doc, GetParam()),
                   {{"Label1_0", "Combo1_0"},
                    {"Label1_1", "Combo1_1"},
                    {"Label1_2", "Combo1_2"},
                    {"Label1_3", "Combo1_3"},
                    {"Label1_4", "Combo1_4"},
                    {nullptr, "Check1"}});
    }
}

TEST_P(ReportMatchesEditors, TestFrequencies) {
    FrmTestFre w(Ctx);
    const ReportSection section = TestFreqSection(Doc, GetParam());
    const QStringList rows = GridRows(w, 2);
    // ASSERT so the index into Lines below stays in range.
    ASSERT_EQ(rows.size(), static_cast<int>(section.Lines.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // "n: rx | tx" against "Chennal n" and "RX[MHz] rx  TX[MHz] tx".
        const QStringList parts = rows[i].split(QRegularExpression(QStringLiteral(": | \\| ")));
        const QString value = Qs(section.Lines[static_cast<std::size_t>(i)].Value);
        EXPECT_TRUE(
            Qs(section.Lines[static_cast<std::size_t>(i)].Label).endsWith(QStringLiteral(" ") + parts[0]));
        // rx must sit between "] " and the two spaces before TX; tx must end the value.
        EXPECT_TRUE(value.contains(QStringLiteral("] ") + parts[1] + QStringLiteral("  ")))
            << value.toStdString();
        EXPECT_TRUE(value.endsWith(QStringLiteral("] ") + parts.value(2))) << value.toStdString();
    }
}

// The name generator suffixes each test with English or Chinese.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportMatchesEditors, ::testing::Values(English, Chinese),
                         [](const auto& info) { return info.param == English ? "English" : "Chinese"; });

}  // namespace
}  // namespace vrt::test
