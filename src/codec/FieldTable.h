#pragma once
// The field tables: every setting of a configuration described once, with
// its stable name, its place in the record, its place in the stored .dat
// record, its place in the radio's image, the rule a value read from a radio
// must keep and the word list it is shown with. The .dat reader and writer,
// image packing and unpacking, the value checks, the report and the editors'
// values all read these rows, so a new field is one row here plus its
// control in its editor.
//
// Names are "section.field" in lower case and never change once released:
// files and diffs carry them. The full list with meanings is in
// docs/fields.md. Fields of the list sections (channels, autodial memories,
// fleet list, test frequencies) repeat for every entry in use and are
// told apart by the entry's number: the channel number, the memory number,
// the list position, the test channel.
//
// Codes, not words: a number field's code is the stored number; a text's
// code is its characters before the NUL that ends it, or without the spaces
// that pad it when it has no NUL (TextCode), leading spaces kept; a
// frequency's the stored digits ("43012500", "FFFFFFFF" for none), a
// squelch code's the four hexadecimal digits ("029E", "FFFF" for none).
// What a code is called in either language is the business of
// display/FieldWords.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "codec/ConfigRecord.h"
#include "codec/Status.h"

namespace vrt {

// The parts of the record, in record order. A list section repeats its
// fields for every entry in use.
enum class FieldSection : std::uint8_t {
    Channel,    // channels, by channel number 1..16
    Model,      // the model section: model text, band and model codes
    RadioInfo,  // the radio information kept with a file (never in the image)
    Option,     // optional features
    Key,        // programmable keys
    Scan,
    Dtmf,
    Kestrel,
    Autodial,   // autodial memories of the DTMF window, by memory number 1..8
    TestFreq,   // test frequencies, by test channel 1..16
    Message,    // embedded message
    FleetList,  // fleet list of the Kestrel window, by position 1..8
};

enum class FieldKind : std::uint8_t {
    Number,     // an Integer or a Long of the record
    Text,       // a fixed-width text
    Frequency,  // eight stored frequency digits, or "FFFFFFFF"
    Tone,       // four hexadecimal digits of a QT/DQT code, "FFFF" none
};

// How a field is written into the radio's image.
enum class ImageForm : std::uint8_t {
    None,             // kept in the file only
    Byte,             // one byte
    Word,             // 16 bits, low byte first
    Bits,             // Width bits from Bit of a byte shared with other fields
    Text,             // Width bytes: the characters, then 0xFF up to the width
    TextOver,         // Width bytes: the characters; the bytes past them stay as they were
    Frequency,        // four bytes of BCD, least significant first; must be a frequency
    FrequencyOrNone,  // the same, or four 0xFF bytes for no frequency
    Tone,             // the 16-bit word of the four hexadecimal digits
    ListBit,          // bit (no - 1) % 8 of the byte at Address + (no - 1) / 8: set for 1
};

// Where: a field of a list section sits at Address for entry 1 and Stride
// bytes further for every next entry; entries past GapAfter are Gap bytes
// further still (the fleet list skips four bytes after its fourth entry).
struct ImagePlace {
    ImageForm Form = ImageForm::None;
    std::size_t Address = 0;
    std::size_t Stride = 0;
    int Bit = 0;
    int Width = 8;  // bits for Bits, bytes for the texts
    int GapAfter = 0;
    std::size_t Gap = 0;
};

// What a value read from a radio must keep; anything else is replaced.
enum class RuleKind : std::uint8_t {
    None,       // taken as read (the image's form bounds it)
    Range,      // Min..Max, else Replacement
    LowBits,    // only the bits of Max count: value & Max
    KeyCode,    // 0..255 but 1 and 12..254, which are no function: Replacement
    Steps,      // Min..Max in steps of Step (between steps goes down), else Replacement
    GroupCode,  // 0 (off) or the character A, B, C, D, * or #, else Replacement
    Digits,     // a text of at least Min digits, else ReplacementText
};

struct FieldRule {
    RuleKind Kind = RuleKind::None;
    long Min = 0;
    long Max = 0;
    long Replacement = 0;
    long Step = 1;
    std::string_view ReplacementText = {};
};

// The list a field is shown with; display/FieldWords.h has the words.
enum class ShownAs : std::uint8_t {
    None,          // shown as stored (texts, codes)
    Check,         // a check box: ON for 1, else OFF
    CheckNonZero,  // a check box: ON for anything but 0
    Frequency,     // MHz as the band shows it
    Tone,          // "None", "67.0", "D023N"
    TxPower,
    ScanAdd,
    OptSignal,
    PttId,
    Bandwidth,
    SpUnmute,
    BusyLockout,
    AutodialMemory,
    TimeOut,    // seconds, 15 s a unit
    OffNumber,  // Off, 1 .. Max
    Number,     // Min .. Max
    MicSensitivity,
    VoiceAnnunciation,
    PttIdType,
    PttIdTiming,
    VoxDelay,
    KeyFunction,
    PriorityMode,
    PriorityChannel,
    LookBack,
    RevertChannel,
    DtmfSpeed,
    DtmfToneTime,
    FirstDigitDelay,
    DCodeAssignment,
    GroupCode,
    AutoResetTimer,
    CallAlert,
    Transpond,
    StunType,
    OwnFleet,
    OwnId,
    KestrelBaud,
    MessageModeTimer,
    FleetListFleet,
    FleetListId,
    TestState,
};

// The image address of a field of entry no (0 outside the lists).
constexpr std::size_t ImageAddressOf(const ImagePlace& place, int no) {
    if (no < 1) return place.Address;
    const auto index = static_cast<std::size_t>(no - 1);
    if (place.Form == ImageForm::ListBit) return place.Address + index / 8;
    std::size_t address = place.Address + place.Stride * index;
    if (place.GapAfter > 0 && no > place.GapAfter) address += place.Gap;
    return address;
}
// The bit of entry no in a ListBit byte.
constexpr std::uint8_t ListBitMask(int no) {
    return static_cast<std::uint8_t>(1u << ((no - 1) % 8));
}

// The place of a field in the record: read and write it in the entry at a
// slot of its section (the slot is ignored outside the list sections).
// Width is what the field takes in the stored .dat record.
struct FieldPlace {
    long (*GetNumber)(const ConfigRecord&, std::size_t slot) = nullptr;
    void (*SetNumber)(ConfigRecord&, std::size_t slot, long value) = nullptr;
    std::string_view (*GetText)(const ConfigRecord&, std::size_t slot) = nullptr;
    std::span<char> (*TextBytes)(ConfigRecord&, std::size_t slot) = nullptr;
    std::size_t Width = 0;
    bool IsLong = false;
};

// How a text code goes into the record: as it is (padded with spaces) or
// followed by one NUL, the way the radio's texts are kept.
enum class TextForm : std::uint8_t { Plain, WithNul };

struct FieldDef {
    std::string_view Name;  // "option.tot"
    FieldSection Section;
    FieldKind Kind;
    std::string_view Label;  // for messages: "time-out timer"
    FieldPlace Place;
    std::size_t DatOffset;  // in the stored record; of slot 0 in a list section
    ImagePlace Image;
    FieldRule Rule;
    ShownAs Words = ShownAs::None;
    long WordMin = 0, WordMax = 0;  // bounds of a Number / OffNumber list
    TextForm Form = TextForm::Plain;
};

// --- the sections ---

struct SectionDef {
    FieldSection Section;
    std::string_view Prefix;     // "channel"
    std::string_view EntryWord;  // for messages: "channel", "test channel"; empty outside lists
    int MaxEntries;              // 0 outside the list sections
    std::size_t DatStride;       // from one slot to the next in the stored record
};

std::span<const SectionDef> FieldSections();
const SectionDef& SectionDefOf(FieldSection section);
// Every row, section by section in the order of FieldSections().
std::span<const FieldDef* const> AllFieldDefs();
std::span<const FieldDef> FieldsOf(FieldSection section);
// The row of a name, or nullptr.
const FieldDef* FindField(std::string_view name);

// The entries in use of a list section, as (slot, number) in slot order.
struct EntrySlot {
    std::size_t Slot;
    int No;
};
std::vector<EntrySlot> EntriesInUse(const ConfigRecord& record, FieldSection section);

// --- values ---

using FieldCode = std::variant<long, std::string>;

struct FieldValue {
    const FieldDef* Field;
    int No;  // channel or entry number; 0 outside the list sections
    FieldCode Code;
};

// Every field of the record: the single fields, then every entry in use of
// each list section in number order, each field in table order.
std::vector<FieldValue> AllFieldValues(const ConfigRecord& record);

// The code of one field of an entry (no = 0 outside the lists); an error
// names an unknown field or an entry that is not in use.
std::variant<FieldCode, Status> GetField(const ConfigRecord& record, std::string_view name, int no = 0);
// Checks the code against the field's rule (CheckFieldCode), then stores it.
// The entry must be in use: adding and removing entries is the lists' business.
Status SetField(ConfigRecord& record, std::string_view name, int no, const FieldCode& code);

// Whether a code is one the field can hold: a number inside its rule (or
// inside what its image form and the record can hold), a text no longer
// than its width, a frequency of digits, a squelch code of four hexadecimal
// digits. The failure says why: "option.tot: 41 is not 1..40".
Status CheckFieldCode(const FieldDef& field, const FieldCode& code);

// The code of stored text bytes (see above).
std::string TextCode(std::string_view raw);
// The code of a field at a slot (the entry need not be in use).
FieldCode CodeAt(const FieldDef& field, const ConfigRecord& record, std::size_t slot);
// Stores a code at a slot as it is (numbers cast to the field's type,
// texts in the field's text form); no check.
void StoreAt(const FieldDef& field, ConfigRecord& record, std::size_t slot, const FieldCode& code);

// A number read from a radio kept inside the field's rule.
long ApplyRule(const FieldRule& rule, long value);
// A text read from a radio kept inside the field's rule.
std::string ApplyRule(const FieldRule& rule, std::string text);

// "code" as a message shows it: the number, or the text in quotes.
std::string CodeText(const FieldCode& code);

// --- building rows ---

namespace fieldplace {

template <class C>
const C& Entry(const ConfigRecord& r, std::size_t slot);
template <>
inline const ChannelEntry& Entry(const ConfigRecord& r, std::size_t slot) {
    return r.Channels[slot];
}
template <>
inline const ConfigRecord& Entry(const ConfigRecord& r, std::size_t) {
    return r;
}
template <>
inline const OptFeatures& Entry(const ConfigRecord& r, std::size_t) {
    return r.Opt;
}
template <>
inline const KeyAssign& Entry(const ConfigRecord& r, std::size_t) {
    return r.Keys;
}
template <>
inline const ScanInfo& Entry(const ConfigRecord& r, std::size_t) {
    return r.Scan;
}
template <>
inline const DtmfInfo& Entry(const ConfigRecord& r, std::size_t) {
    return r.Dtmf;
}
template <>
inline const KestrelInfo& Entry(const ConfigRecord& r, std::size_t) {
    return r.Kestrel;
}
template <>
inline const AutodialEntry& Entry(const ConfigRecord& r, std::size_t slot) {
    return r.Autodial[slot];
}
template <>
inline const TestFreqEntry& Entry(const ConfigRecord& r, std::size_t slot) {
    return r.TestFreqs[slot];
}
template <>
inline const FleetEntry& Entry(const ConfigRecord& r, std::size_t slot) {
    return r.Fleets[slot];
}

template <class C>
C& Entry(ConfigRecord& r, std::size_t slot) {
    return const_cast<C&>(Entry<C>(static_cast<const ConfigRecord&>(r), slot));
}

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

}  // namespace fieldplace

// The place of a record member: At<&OptFeatures::TimeOutTimer>().
template <auto Member>
constexpr FieldPlace At() {
    using C = typename fieldplace::MemberOf<decltype(Member)>::Class;
    using T = typename fieldplace::MemberOf<decltype(Member)>::Type;
    FieldPlace p;
    if constexpr (std::is_same_v<T, Integer> || std::is_same_v<T, Long>) {
        p.GetNumber = [](const ConfigRecord& r, std::size_t slot) -> long {
            return fieldplace::Entry<C>(r, slot).*Member;
        };
        p.SetNumber = [](ConfigRecord& r, std::size_t slot, long value) {
            fieldplace::Entry<C>(r, slot).*Member = static_cast<T>(value);
        };
        p.Width = sizeof(T);
        p.IsLong = std::is_same_v<T, Long>;
    } else {
        p.GetText = [](const ConfigRecord& r, std::size_t slot) -> std::string_view {
            return (fieldplace::Entry<C>(r, slot).*Member).Raw();
        };
        p.TextBytes = [](ConfigRecord& r, std::size_t slot) -> std::span<char> {
            return (fieldplace::Entry<C>(r, slot).*Member).Bytes;
        };
        p.Width = T::Size;
    }
    return p;
}

}  // namespace vrt
