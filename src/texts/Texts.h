#pragma once
// Every text the program shows exists in English and Chinese. A label text
// holds one text per language; a word list holds the words a list offers,
// per language. Tables are constexpr data in the *Texts.h headers of this
// folder, one header per group of windows; `Texts` picks the language.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrt {

enum Language : std::int16_t { English = 1, Chinese = 2 };

struct LabelText {
    const char* En;
    const char* Zh;
    constexpr const char* In(int language) const { return language == Chinese ? Zh : En; }
};

// Words at positions 0..N-1. Which value a position stands for is told beside
// each list, in the header of the window that shows it, and the field tables
// (codec/FieldTable.h) name the list each field is shown with. Some lists
// start at value 1: their word for a value is In(language, value - 1).
template <std::size_t N>
struct WordList {
    std::array<const char*, N> En;
    std::array<const char*, N> Zh;
    static constexpr std::size_t Count = N;
    constexpr const char* In(int language, std::size_t position) const {
        if (position >= N) return "";
        return language == Chinese ? Zh[position] : En[position];
    }
    std::vector<std::string> All(int language) const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < N; ++i) out.emplace_back(In(language, i));
        return out;
    }
    // Position of a word in the given language, or -1.
    int IndexOf(int language, std::string_view word) const {
        for (std::size_t i = 0; i < N; ++i)
            if (word == In(language, i)) return static_cast<int>(i);
        return -1;
    }
};

// The interface language of one run.
struct Texts {
    std::int16_t CurLanguage = English;
    std::int16_t StartLanguage = English;
    std::int16_t PrevLanguage = English;

    const char* operator()(const LabelText& t) const { return t.In(CurLanguage); }
    template <std::size_t N>
    const char* Word(const WordList<N>& list, std::size_t position) const {
        return list.In(CurLanguage, position);
    }
    template <std::size_t N>
    std::vector<std::string> Words(const WordList<N>& list) const {
        return list.All(CurLanguage);
    }
};

}  // namespace vrt
