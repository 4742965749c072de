/*
 * Checks the English and Chinese text tables in two ways. The first tests look up chosen texts
 * through a Texts object, and check line breaks and word-list lookups directly. The last test
 * reads every header under src/texts as plain source. Tokenize splits that source into tokens.
 * TablesOf walks the tokens to find each LabelText and WordList declaration and collects its
 * entries for each innermost brace pair. The test then checks the shape of each table and the
 * content of each literal, including UTF-8 structure through IsValidUtf8.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "texts/ChannelInfoTexts.h"
#include "texts/MainTexts.h"
#include "texts/MsgTexts.h"
#include "texts/PrintTexts.h"
#include "texts/ProgressTexts.h"
#include "texts/RadioInfoTexts.h"
#include "texts/TestFreTexts.h"
#include "texts/TestModeTexts.h"
#include "texts/Texts.h"

using namespace vrt;
namespace tx = vrt::texts;

namespace {

// Name only labels failures through SCOPED_TRACE. En and Zh are the expected results of looking
// Text up in each language. Entries taken from word lists pair position i of the English and
// Chinese arrays into one LabelText.
struct Spot {
    const char* Name;
    LabelText Text;
    const char* En;
    const char* Zh;
};

// A few texts whose exact spelling matters: typos kept on purpose, Chinese
// access-key forms, texts with line breaks.
const Spot kSpots[] = {
    {"mnuTestFre", tx::main::mnuTestFre, "&Test FreQuence", "测试频率(&T)"},
    {"mnuFile", tx::main::mnuFile, "&File", "文件&F"},
    {"mnuEdit", tx::main::mnuEdit, "&Edit", "编辑(E)"},
    {"mnuKestrel", tx::main::mnuKestrel, "&Kestrel", "Kestrel(茶隼)(&F)"},
    {"mnuComm", tx::main::mnuComm, "&Communication Port", "通讯端口(&C)"},
    {"ToolTipRead", tx::main::ToolTipRead, "&Read from Radio", "从对讲机读取数据(&R)"},
    {"TreeNodeN8", tx::main::TreeNodeN8, "Embedded &Message", "嵌入信息(&M)"},
    {"AboutVersionWord", tx::main::AboutVersionWord, "版本 ", "版本 "},
    {"SaveBeforeOpen", tx::msg::SaveBeforeOpen, "File has been modify,save it now?",
     "当前文件已被修改，是否现在保存？"},
    {"FileNameWord", tx::print::FileNameWord, "File Name", "文件名"},
    {"PrintCheck1", {tx::print::SectionChecks.En[1], tx::print::SectionChecks.Zh[1]}, "Option", "整机设置"},
    {"BatchCaption", tx::progress::BatchCaption, "Write data to radio", "向对讲机写入数据"},
    {"WritingRadioLabel", tx::progress::WritingRadioLabel, "WritingRadio's ID is:", "当前在写的台数："},
    {"RadioInfoLabel3", {tx::radioinfo::Labels.En[3], tx::radioinfo::Labels.Zh[3]}, "版本", "版本"},
    {"RadioInfoLabel0", {tx::radioinfo::Labels.En[0], tx::radioinfo::Labels.Zh[0]}, "Model Type", "机型类型"},
    {"PrintButton", tx::testmode::PrintButton, "p&Rint", "打印(&R)"},
    {"Signalling9Tx",
     {tx::testmode::SignallingTxNames.En[8], tx::testmode::SignallingTxNames.Zh[8]},
     "DTMF TONE 9",
     "DTMF 音调 9"},
    {"TuningItem11",
     {tx::testmode::TuningItems.En[10], tx::testmode::TuningItems.Zh[10]},
     "MSK Fine Deviation",
     "MSK频偏差"},
    {"TxFreqHeading",
     {tx::chinfo::GridHeadings.En[2], tx::chinfo::GridHeadings.Zh[2]},
     "TX FreQuency",
     "发射频率"},
    {"PttIdHeading", {tx::chinfo::GridHeadings.En[8], tx::chinfo::GridHeadings.Zh[8]}, "PTT ID", "PTT ID"},
    {"GridCaptionPrefix", tx::chinfo::GridCaptionPrefix, "Channel Information[Channel -", "信道信息[信道 -"},
    {"SpUnmuteLabel", {tx::chinfo::EditLabels.En[5], tx::chinfo::EditLabels.Zh[5]}, "SP Unmute", "SP不静音"},
    {"ChennalHeading", {tx::testfre::GridHeadings.En[0], tx::testfre::GridHeadings.Zh[0]}, "Chennal", "信道"},
};

// One Texts object serves both languages. CurLanguage is reassigned before each lookup, so each
// call of texts(...) answers in whatever language is current at that moment.
TEST(Texts, SpotTextsMatchInBothLanguages) {
    Texts texts;
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.Name);
        texts.CurLanguage = English;
        EXPECT_STREQ(texts(s.Text), s.En);
        texts.CurLanguage = Chinese;
        EXPECT_STREQ(texts(s.Text), s.Zh);
    }
}

// Counts lines as CR LF pairs plus one, so "a\r\nb" gives 2 and an empty text gives 1. A lone LF
// does not count. The search restarts two characters after each pair, so "\r\n\r\n" gives 3.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// Reads each text with In(language) directly rather than through Texts, so the line count is
// checked in both languages without any CurLanguage state.
TEST(Texts, MultiLineTextsBreakWithCrLf) {
    struct Case {
        LabelText Text;
        std::size_t Lines;
    } const cases[] = {{tx::msg::ConfirmRead, 2}, {tx::msg::TestFreqMismatch, 3}};
    for (const Case& c : cases) {
        for (int language : {English, Chinese}) {
            SCOPED_TRACE(c.Text.En);
            EXPECT_EQ(LineCount(c.Text.In(language)), c.Lines);
        }
    }
}

// Expects a word-list position past the last word to give an empty string rather than fail.
// IndexOf finds a word by its spelling. FrequencyListOf gives a model's whole list, a single entry
// or nothing, depending on the model.
TEST(Texts, WordListsLookUpByPositionAndWord) {
    Texts texts{Chinese};
    EXPECT_STREQ(texts.Word(tx::main::LanguageNames, English - 1), "英语");
    EXPECT_STREQ(texts.Word(tx::main::LanguageNames, 5), "");
    EXPECT_EQ(tx::main::HandshakingWords.IndexOf(Chinese, "RTSXOnXOff"), 3);
    EXPECT_EQ(texts.Words(tx::print::OnOffWords), (std::vector<std::string>{"关", "开"}));
    EXPECT_EQ(tx::radioinfo::FrequencyListOf("907", Chinese).size(), 5u);
    EXPECT_EQ(tx::radioinfo::FrequencyListOf("807", English), (std::vector<std::string>{"136 - 174 MHz(R)"}));
    EXPECT_TRUE(tx::radioinfo::FrequencyListOf("618", English).empty());
}

// --- Every table of every header, read from the source. The compiler
// --- accepts a word list with too few words (the rest become null), an
// --- empty text or a lone "\n"; this scan does not.

// One entry of a table: a string literal (adjacent ones joined, escapes
// as written) or an expression such as another table's word.
struct Entry {
    // True only when the entry is a single string literal. An entry made of an expression, or of
    // several tokens such as a prefix before a literal, is not.
    bool IsLiteral = false;
    std::string Text;
};

// One declaration found by TablesOf. A label text should give one group of two entries, and a word
// list two groups of Words entries each.
struct Table {
    std::string File;
    std::string Name;
    std::size_t Words = 0;                   // 0 for a label text
    std::vector<std::vector<Entry>> Groups;  // the entries of each innermost brace pair
};

// Splits a header into tokens: string literals, braces, commas and other
// runs; comments dropped.
struct Token {
    // Str holds a literal's characters with escapes left as written. Open, Close and Comma hold
    // their one character. Other holds any remaining run, such as a type, a name or an expression.
    enum Kind { Str, Open, Close, Comma, Other } K;
    std::string Text;
};

// Walks the source once. Adjacent string literals with only whitespace or comments between them
// merge into one Str token, because nothing is emitted between them; a comma between them keeps
// them apart.
std::vector<Token> Tokenize(const std::string& src) {
    std::vector<Token> out;
    std::size_t i = 0;
    // Marks where an Other run stops: whitespace, a brace, a comma, a quote or the start of a //
    // comment. Characters such as :, [, ], <, > and . stay inside the run, so
    // tx::print::SectionChecks.En[1] is one token.
    auto special = [&](std::size_t at) {
        char c = src[at];
        return std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == ',' || c == '"' ||
               (c == '/' && at + 1 < src.size() && src[at + 1] == '/');
    };
    while (i < src.size()) {
        char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            // A // comment is skipped up to its newline. A comment on the last line with no
            // newline ends the scan.
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '"') {
            std::string value;
            ++i;
            while (i < src.size() && src[i] != '"') {
                // A backslash and the character after it are copied together. An escaped quote
                // therefore does not end the literal, and \r\n keeps its four characters as
                // written.
                if (src[i] == '\\') value += src[i++];
                value += src[i++];
            }
            ++i;
            if (!out.empty() && out.back().K == Token::Str)
                out.back().Text += value;
            else
                out.push_back({Token::Str, value});
        } else if (c == '{' || c == '}' || c == ',') {
            out.push_back({c == '{'   ? Token::Open
                           : c == '}' ? Token::Close
                                      : Token::Comma,
                           std::string(1, c)});
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            std::size_t start = i;
            while (i < src.size() && !special(i)) ++i;
            out.push_back({Token::Other, src.substr(start, i - start)});
        }
    }
    return out;
}

std::vector<Table> TablesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<Token> tokens = Tokenize(buffer.str());
    std::vector<Table> tables;
    // A declaration is recognised from three tokens: type, name and opening brace. The loop
    // therefore needs i + 2 in range.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::string& type = tokens[i].Text;
        bool label = type == "LabelText";
        bool list = type.rfind("WordList<", 0) == 0;
        if (tokens[i].K != Token::Other || (!label && !list)) continue;
        if (tokens[i + 2].K != Token::Open) continue;  // an alias "= other;" or a use
        Table t{file.filename().string(), tokens[i + 1].Text};
        // The word count comes from the template argument: for "WordList<12>", substr(9) is "12>",
        // and stoul stops at '>' and gives 12.
        if (list) t.Words = std::stoul(type.substr(9));
        int depth = 0;
        std::size_t j = i + 2;
        std::vector<Entry> group;
        Entry entry;
        bool inEntry = false;
        auto endEntry = [&] {
            if (inEntry) group.push_back(entry);
            entry = {};
            inEntry = false;
        };
        for (; j < tokens.size(); ++j) {
            const Token& tok = tokens[j];
            // Opening a brace discards the group collected so far, so only entries of the
            // innermost pair survive. In {{a, b}, {c, d}} the outer level never keeps a group of
            // its own.
            if (tok.K == Token::Open) {
                ++depth;
                group.clear();
                entry = {};
                inEntry = false;
            } else if (tok.K == Token::Close) {
                endEntry();
                if (!group.empty()) t.Groups.push_back(group);
                group.clear();
                if (--depth == 0) break;
            } else if (tok.K == Token::Comma) {
                endEntry();
            } else {
                // Only the first token of an entry can make it literal. A second token in the same
                // entry resets IsLiteral to false, so a prefix followed by a string, or any
                // expression, counts as taken from elsewhere.
                entry.IsLiteral = !inEntry && tok.K == Token::Str;
                entry.Text += tok.Text;
                inEntry = true;
            }
        }
        tables.push_back(t);
        // Resumes after the table's closing brace, so tokens inside the table are never tried as
        // declarations.
        i = j;
    }
    return tables;
}

// Checks only the byte structure. The high bits of each lead byte give the number of continuation
// bytes (0 to 3), and each continuation byte must match 10xxxxxx. A byte that cannot lead maps to
// 9 and fails at once.
bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto b = static_cast<unsigned char>(s[i]);
        std::size_t follow = b < 0x80             ? 0
                             : (b & 0xE0) == 0xC0 ? 1
                             : (b & 0xF0) == 0xE0 ? 2
                             : (b & 0xF8) == 0xF0 ? 3
                                                  : 9;
        // For follow 0 the right side is size + 1, so the check never fails. Otherwise the last
        // continuation byte, at i + follow, must exist. Example: size 3 with a two-follow lead at
        // i = 1 gives 3 >= 3 and fails.
        if (follow == 9 || i + follow >= s.size() + (follow == 0 ? 1 : 0)) return false;
        for (; follow > 0; --follow)
            if ((static_cast<unsigned char>(s[++i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// Reads the headers as source, finding src/texts three levels above the VRT_FIXTURES_DIR path set
// at build time. Every header except Texts.h must yield at least one table.
TEST(Texts, EveryTableHasAWordForEveryPositionInBothLanguages) {
    // From the fixtures folder, which the build names by its full path
    // (__FILE__ is relative to wherever the compiler ran).
    const auto dir = std::filesystem::path(VRT_FIXTURES_DIR) / ".." / ".." / ".." / "src" / "texts";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".h" || entry.path().filename() == "Texts.h") continue;
        std::vector<Table> tables = TablesOf(entry.path());
        EXPECT_FALSE(tables.empty()) << entry.path().filename() << " holds no table the scan recognises";
        for (const Table& t : tables) {
            SCOPED_TRACE(t.File + ": " + t.Name);
            // The ASSERT_EQ checks inside these loops end the whole test at the first table of the
            // wrong shape, so later files go unchecked in that run.
            if (t.Words == 0) {
                // {"en", "zh"}
                ASSERT_EQ(t.Groups.size(), 1u);
                EXPECT_EQ(t.Groups[0].size(), 2u);
            } else {
                // {{en...}, {zh...}}
                ASSERT_EQ(t.Groups.size(), 2u);
                EXPECT_EQ(t.Groups[0].size(), t.Words) << "English words";
                EXPECT_EQ(t.Groups[1].size(), t.Words) << "Chinese words";
            }
            for (const auto& group : t.Groups) {
                for (const Entry& word : group) {
                    if (!word.IsLiteral) {
                        // Taken from another table; the compiler checks it exists.
                        EXPECT_NE(word.Text, "nullptr");
                        continue;
                    }
                    // An empty literal fails here, which catches a word list padded with "".
                    EXPECT_FALSE(word.Text.empty());
                    // Text keeps escapes as written, so the loop below looks for the two
                    // characters backslash n and wants backslash r just before them. In a\r\nb
                    // that \n starts at 3 and the \r at 1.
                    EXPECT_TRUE(IsValidUtf8(word.Text)) << word.Text;
                    // Lines are separated by CR LF, never by a lone LF.
                    for (std::size_t at = word.Text.find("\\n"); at != std::string::npos;
                         at = word.Text.find("\\n", at + 2))
                        EXPECT_TRUE(at >= 2 && word.Text.compare(at - 2, 2, "\\r") == 0) << word.Text;
                }
            }
        }
    }
}

}  // namespace
