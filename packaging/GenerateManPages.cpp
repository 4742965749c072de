// Writes the manual pages of all three programs from one source file.
//
//   generate_man_pages SOURCE OUTDIR VERSION DATE
//
// The source is plain text with a few markers, each at the start of a line:
//   @page NAME | one-line summary     begins the page NAME.1
//   @common                           what follows goes at the end of every page
//   @section TITLE                    a section (.SH)
//   @command TEXT                     a subcommand heading (.SS)
//   @option OPTION [ARGUMENT]         an option, described by the lines after it
//   @example / @end                   lines shown as typed
//   # ...                             a comment
// Other lines are text; an empty line ends a paragraph.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text as roff shows it: backslashes and minus signs escaped, and a line
// never starting with a control character.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string Rest(const std::string& line, const std::string& marker) {
    std::string rest = line.substr(marker.size());
    const auto first = rest.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : rest.substr(first);
}

struct Page {
    std::string Name;
    std::string Summary;
    std::string Body;
};

// Turns the lines of one page (or of the common part) into roff.
class Writer {
public:
    void Line(const std::string& line) {
        if (inExample_) {
            if (line == "@end") {
                out_ << ".fi\n.RE\n";
                inExample_ = false;
            } else {
                out_ << Escape(line) << "\n";
            }
            return;
        }
        if (StartsWith(line, "@section")) {
            out_ << ".SH " << Escape(Rest(line, "@section")) << "\n";
            paragraph_ = false;
        } else if (StartsWith(line, "@command")) {
            const std::string text = Rest(line, "@command");
            const auto space = text.find(' ');
            out_ << ".SS \"" << Escape(text.substr(0, space)) << "\"\n";
            if (space != std::string::npos) out_ << ".B " << Escape(text.substr(0, space)) << "\n" << Escape(text.substr(space + 1)) << "\n.PP\n";
            paragraph_ = true;
        } else if (StartsWith(line, "@option")) {
            // Option names in bold, their arguments in italics.
            std::istringstream words(Rest(line, "@option"));
            std::string word, shown;
            while (words >> word)
                shown += (shown.empty() ? "" : " ") + std::string(word[0] == '-' ? "\\fB" : "\\fI") + Escape(word) + "\\fR";
            out_ << ".TP\n" << shown << "\n";
            paragraph_ = true;
        } else if (line == "@example") {
            out_ << ".PP\n.RS 4\n.nf\n";
            inExample_ = true;
            paragraph_ = false;
        } else if (line.empty()) {
            paragraph_ = false;
        } else {
            if (!paragraph_) out_ << ".PP\n";
            paragraph_ = true;
            out_ << Escape(line) << "\n";
        }
    }
    std::string Take() {
        std::string text = out_.str();
        out_.str({});
        paragraph_ = inExample_ = false;
        return text;
    }

private:
    std::ostringstream out_;
    bool paragraph_ = false;
    bool inExample_ = false;
};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOURCE OUTDIR VERSION DATE\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[2], version = argv[3], date = argv[4];
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Page> pages;
    std::string common;
    Writer writer;
    bool inCommon = false;
    auto finish = [&] {
        if (inCommon) common = writer.Take();
        else if (!pages.empty()) pages.back().Body = writer.Take();
    };
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (StartsWith(line, "#")) continue;
        if (StartsWith(line, "@page")) {
            finish();
            inCommon = false;
            const std::string text = Rest(line, "@page");
            const auto bar = text.find(" | ");
            if (bar == std::string::npos) {
                std::fprintf(stderr, "%s:%d: @page NAME | summary\n", argv[1], number);
                return 1;
            }
            pages.push_back({text.substr(0, bar), text.substr(bar + 3), {}});
        } else if (line == "@common") {
            finish();
            inCommon = true;
        } else if (pages.empty() && !inCommon) {
            if (!line.empty()) {
                std::fprintf(stderr, "%s:%d: text before the first @page\n", argv[1], number);
                return 1;
            }
        } else {
            writer.Line(line);
        }
    }
    finish();

    for (const Page& page : pages) {
        const std::string path = outDir + "/" + page.Name + ".1";
        std::ofstream out(path, std::ios::trunc);
        out << ".TH " << Upper(Escape(page.Name)) << " 1 \"" << date << "\" \"vrt5810 " << version
            << "\" \"User Commands\"\n"
            << ".SH NAME\n"
            << Escape(page.Name) << " \\- " << Escape(page.Summary) << "\n"
            << page.Body << common;
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
