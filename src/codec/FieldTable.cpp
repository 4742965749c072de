/*
 * Describes every configuration field in constant tables, one per section, and routes all reads,
 * writes and checks of a ConfigRecord through them. Each FieldDef ties a dotted name to an
 * accessor into the record, a place in the radio image and a rule. GetField and SetField find a
 * field by name through the lazily built AllFieldDefs list, resolve the record slot with SlotOf
 * and EntriesInUse, and then read with CodeAt or check with CheckFieldCode before writing with
 * StoreAt. AllFieldValues walks the sections in the order of Sections, listing the entries of list
 * sections by entry number. ApplyRule coerces a value to its rule, and the checks reuse it to
 * reject anything it would change.
 */
#include "codec/FieldTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "codec/FreqCodec.h"
#include "codec/NumberText.h"
#include "codec/ToneCodec.h"

namespace vrt {

namespace {

using enum FieldSection;
using enum FieldKind;
using W = ShownAs;

// --- image places ---

constexpr ImagePlace Byte(std::size_t address, std::size_t stride = 0) {
    // A stride of 0, the default, marks a place shared by every entry or a single field.
    return {ImageForm::Byte, address, stride};
}
constexpr ImagePlace Word(std::size_t address, std::size_t stride = 0) {
    return {ImageForm::Word, address, stride};
}
constexpr ImagePlace Bits(std::size_t address, std::size_t stride, int bit, int width) {
    // Width counts bits, so ImageMax gives a field with width 2 the range 0..3.
    return {ImageForm::Bits, address, stride, bit, width};
}
constexpr ImagePlace TextOf(ImageForm form, std::size_t address, int bytes, std::size_t stride = 0) {
    // The byte count travels in the width slot, with the bit position left at 0.
    return {form, address, stride, 0, bytes};
}
constexpr ImagePlace Of(ImageForm form, std::size_t address, std::size_t stride = 0) {
    return {form, address, stride};
}
constexpr ImagePlace NotInImage{};

// A channel's 16 bytes: entry 1 at 0x010.
constexpr std::size_t Ch = 0x010;
// With entry 1 at 0x010 and 16 bytes an entry, entry 3 starts at 0x030, and its TX frequency at
// 0x034.
constexpr std::size_t ChStride = 16;
// A fleet list entry: three bytes, entry 1 at 0x1C3, four bytes skipped after entry 4.
constexpr ImagePlace FleetPlace(ImageForm form, std::size_t address) {
    // Stride 3 with the skip after entry 4 puts entry 2's fleet byte at 0x1C6 and its ID word at
    // 0x1C7.
    return {form, address, 3, 0, 8, 4, 4};
}

// --- rules ---

constexpr FieldRule Range(long min, long max, long replacement) {
    // The replacement is what ApplyRule returns for an out-of-range value, and CheckNumber accepts
    // it even when it lies outside min..max.
    return {RuleKind::Range, min, max, replacement};
}
// Only 0 and 1 pass, and ApplyRule turns anything else into 0.
constexpr FieldRule OffOn = Range(0, 1, 0);
// Used wherever the table sets no bounds of its own.
constexpr FieldRule AsRead{};

// --- the tables, one per section ---

// Channels: stored record slot 0 at 2, 52 bytes a slot (the channel number
// at +0 and the in-use mark at +2 are the list's bookkeeping).
constexpr FieldDef ChannelFields[] = {
    {"channel.rx_freq", Channel, Frequency, "RX frequency", At<&ChannelEntry::RxFreq>(), 6,
     Of(ImageForm::Frequency, Ch + 0, ChStride), AsRead, W::Frequency},
    {"channel.tx_freq", Channel, Frequency, "TX frequency", At<&ChannelEntry::TxFreq>(), 14,
     Of(ImageForm::FrequencyOrNone, Ch + 4, ChStride), AsRead, W::Frequency},
    {"channel.decode", Channel, Tone, "decode code", At<&ChannelEntry::DecTone>(), 26,
     Of(ImageForm::Tone, Ch + 8, ChStride), AsRead, W::Tone},
    {"channel.encode", Channel, Tone, "encode code", At<&ChannelEntry::EncTone>(), 30,
     Of(ImageForm::Tone, Ch + 10, ChStride), AsRead, W::Tone},
    {"channel.tx_power", Channel, Number, "TX power", At<&ChannelEntry::TxPower>(), 38,
     Bits(Ch + 13, ChStride, 5, 1), AsRead, W::TxPower},
    {"channel.scan_add", Channel, Number, "scan add", At<&ChannelEntry::ScanAdd>(), 50,
     Of(ImageForm::ListBit, 0x17E), AsRead, W::ScanAdd},
    {"channel.option_signalling", Channel, Number, "option signalling", At<&ChannelEntry::OptSignal>(), 34,
     Bits(Ch + 12, ChStride, 1, 2), AsRead, W::OptSignal},
    {"channel.ptt_id", Channel, Number, "PTT ID", At<&ChannelEntry::PttId>(), 44,
     Bits(Ch + 14, ChStride, 0, 1), AsRead, W::PttId},
    {"channel.bandwidth", Channel, Number, "bandwidth", At<&ChannelEntry::Bandwidth>(), 40,
     Bits(Ch + 13, ChStride, 4, 1), AsRead, W::Bandwidth},
    {"channel.sp_unmute", Channel, Number, "SP unmute", At<&ChannelEntry::SpUnmute>(), 36,
     Bits(Ch + 12, ChStride, 5, 2), Range(0, 2, 0), W::SpUnmute},
    {"channel.busy_lockout", Channel, Number, "busy lockout", At<&ChannelEntry::BusyLockout>(), 42,
     Bits(Ch + 12, ChStride, 3, 2), AsRead, W::BusyLockout},
    {"channel.autodial_memory",
     Channel,
     Number,
     "autodial memory",
     At<&ChannelEntry::AutodialMemory>(),
     46,
     Byte(Ch + 15, ChStride),
     {RuleKind::LowBits, 0, 7},
     W::AutodialMemory},
    {"channel.beat_shift", Channel, Number, "beat shift", At<&ChannelEntry::BeatShift>(), 48,
     Bits(Ch + 13, ChStride, 6, 1), AsRead, W::Check},
    {"channel.compander", Channel, Number, "compander", At<&ChannelEntry::Compander>(), 52,
     Bits(Ch + 12, ChStride, 0, 1), AsRead, W::Check},
    {"channel.tx_off", Channel, Number, "TX off", At<&ChannelEntry::TxOff>(), 24,
     Bits(Ch + 14, ChStride, 4, 1), AsRead, W::Check},
    {"channel.spare_flag", Channel, Number, "spare flag", At<&ChannelEntry::SpareFlag>(), 22,
     Bits(Ch + 14, ChStride, 6, 1), AsRead, W::Check},
};

// The model section; the model text follows from the two codes.
constexpr FieldDef ModelFields[] = {
    {"model.text", Model, Text, "model text", At<&ConfigRecord::ModelText>(), 834, NotInImage, AsRead},
    {"model.code", Model, Number, "model code", At<&ConfigRecord::ModelCode>(), 838, Byte(0x1BE), AsRead},
    {"model.band_code", Model, Number, "band code", At<&ConfigRecord::BandCode>(), 840, Byte(0x1BD), AsRead},
};

// What a radio reported about itself, kept with the file.
constexpr FieldDef RadioInfoFields[] = {
    {"radio.date", RadioInfo, Text, "radio date", At<&ConfigRecord::RadioDate>(), 842, NotInImage, AsRead},
    {"radio.version", RadioInfo, Text, "radio version", At<&ConfigRecord::RadioVersion>(), 850, NotInImage,
     AsRead},
    {"radio.model", RadioInfo, Text, "radio model", At<&ConfigRecord::RadioModel>(), 855, NotInImage, AsRead,
     W::None, 0, 0, TextForm::WithNul},
    {"radio.band_code", RadioInfo, Number, "radio band code", At<&ConfigRecord::RadioBandCode>(), 859,
     NotInImage, AsRead},
    {"radio.mark", RadioInfo, Number, "radio variant mark", At<&ConfigRecord::RadioMark>(), 861, NotInImage,
     AsRead},
};

// Each number here sits in one image byte between 0x12C and 0x13E, and the two codes take 16 bytes
// each at 0x140 and 0x150. The replacements differ per field: an out-of-range time-out timer
// becomes 4, a bad beep value becomes 1.
constexpr FieldDef OptionFields[] = {
    {"option.tot", Option, Number, "time-out timer", At<&OptFeatures::TimeOutTimer>(), 863, Byte(0x130),
     Range(1, 40, 4), W::TimeOut, 1, 40},
    {"option.tot_pre_alert", Option, Number, "TOT pre-alert", At<&OptFeatures::TotPreAlert>(), 865,
     Byte(0x131), Range(0, 10, 0), W::OffNumber, 0, 10},
    {"option.squelch", Option, Number, "squelch level", At<&OptFeatures::SquelchLevel>(), 867, Byte(0x134),
     Range(0, 9, 5), W::Number, 0, 9},
    {"option.mic_sensitivity", Option, Number, "microphone sensitivity", At<&OptFeatures::MicSensitivity>(),
     869, Byte(0x13D), OffOn, W::MicSensitivity},
    {"option.voice_annunciation", Option, Number, "voice annunciation", At<&OptFeatures::VoiceAnnunciation>(),
     871, Byte(0x12F), Range(0, 3, 0), W::VoiceAnnunciation},
    {"option.battery_save", Option, Number, "battery save", At<&OptFeatures::BatterySave>(), 873, Byte(0x135),
     OffOn, W::Check},
    {"option.beep", Option, Number, "beep", At<&OptFeatures::Beep>(), 875, Byte(0x136), Range(0, 1, 1),
     W::Check},
    {"option.scrambler", Option, Number, "scrambler activation", At<&OptFeatures::ScramblerActivation>(), 877,
     Byte(0x12C), OffOn, W::Check},
    {"option.scrambler_backup", Option, Number, "scrambler backup", At<&OptFeatures::ScramblerBackup>(), 879,
     Byte(0x12D), OffOn, W::Check},
    {"option.ptt_id_type", Option, Number, "PTT ID type", At<&OptFeatures::PttIdType>(), 881, Byte(0x133),
     OffOn, W::PttIdType},
    {"option.ptt_id_timing", Option, Number, "PTT ID timing", At<&OptFeatures::PttIdTiming>(), 883,
     Byte(0x132), Range(0, 2, 0), W::PttIdTiming},
    {"option.bot_code", Option, Text, "begin-of-TX code", At<&OptFeatures::BotCode>(), 885,
     TextOf(ImageForm::TextOver, 0x140, 16), AsRead, W::None, 0, 0, TextForm::WithNul},
    {"option.eot_code", Option, Text, "end-of-TX code", At<&OptFeatures::EotCode>(), 901,
     TextOf(ImageForm::TextOver, 0x150, 16), AsRead, W::None, 0, 0, TextForm::WithNul},
    {"option.vox", Option, Number, "VOX", At<&OptFeatures::Vox>(), 917, Byte(0x139), OffOn, W::Check},
    {"option.vox_gain", Option, Number, "VOX gain level", At<&OptFeatures::VoxGain>(), 919, Byte(0x13A),
     Range(0, 10, 5), W::OffNumber, 0, 10},
    {"option.vox_delay", Option, Number, "VOX delay time", At<&OptFeatures::VoxDelay>(), 921, Byte(0x13B),
     Range(0, 5, 1), W::VoxDelay},
    {"option.cancel_operation", Option, Number, "cancel operation", At<&OptFeatures::CancelOperation>(), 923,
     Byte(0x137), OffOn, W::Check},
    {"option.vox_proceed_tone", Option, Number, "VOX proceed tone", At<&OptFeatures::VoxProceedTone>(), 925,
     Byte(0x13C), OffOn, W::Check},
    {"option.vox_inhibit_on_rx", Option, Number, "VOX inhibit on receive", At<&OptFeatures::VoxInhibitOnRx>(),
     927, Byte(0x138), OffOn, W::Check},
    {"option.clone_mode", Option, Number, "clone mode", At<&OptFeatures::CloneMode>(), 929, Byte(0x13E),
     OffOn, W::Check},
};

// ApplyRule sends 1 and 12..254 to 255, and CheckNumber also demands 0..255, so only 0, 2..11 and
// 255 pass.
constexpr FieldRule KeyRule{RuleKind::KeyCode, 0, 255, 255};
constexpr FieldDef KeyFields[] = {
    {"key.pf1", Key, Number, "PF1 function", At<&KeyAssign::Pf1>(), 931, Byte(0x11D), KeyRule,
     W::KeyFunction},
    {"key.pf2", Key, Number, "PF2 function", At<&KeyAssign::Pf2>(), 933, Byte(0x11E), KeyRule,
     W::KeyFunction},
};

// A priority channel of 255 lies outside 0..16 but passes as the replacement. The two 16-bit words
// allow 0..300.
constexpr FieldDef ScanFields[] = {
    {"scan.priority", Scan, Number, "scan priority", At<&ScanInfo::Priority>(), 935, Byte(0x160),
     Range(0, 2, 0), W::PriorityMode},
    {"scan.priority_channel", Scan, Number, "priority channel", At<&ScanInfo::PriorityChannel>(), 937,
     Byte(0x161), Range(0, 16, 255), W::PriorityChannel},
    {"scan.look_back_a", Scan, Number, "look back time A", At<&ScanInfo::LookBackA>(), 939, Byte(0x162),
     Range(1, 91, 29), W::LookBack, 1, 91},
    {"scan.look_back_b", Scan, Number, "look back time B", At<&ScanInfo::LookBackB>(), 941, Byte(0x163),
     Range(1, 91, 49), W::LookBack, 1, 91},
    {"scan.revert_channel", Scan, Number, "revert channel", At<&ScanInfo::RevertChannel>(), 943, Byte(0x164),
     Range(0, 3, 1), W::RevertChannel},
    {"scan.dropout_delay", Scan, Number, "dropout delay time", At<&ScanInfo::DropoutDelay>(), 945,
     Word(0x165), Range(0, 300, 3), W::Number, 0, 300},
    {"scan.tx_dwell_time", Scan, Number, "TX dwell time", At<&ScanInfo::TxDwellTime>(), 947, Word(0x167),
     Range(0, 300, 3), W::Number, 0, 300},
};

// Shared by the DTMF timing fields; out-of-range values become 0.
constexpr FieldRule DtmfSmall = Range(0, 3, 0);
// The first digit delay uses a stepped rule, the ID code a digits rule replaced by "000" when it
// is short or not all digits, and the group code a rule that allows 0 and six character codes.
constexpr FieldDef DtmfFields[] = {
    {"dtmf.speed", Dtmf, Number, "DTMF speed", At<&DtmfInfo::Speed>(), 949, Byte(0x110), DtmfSmall,
     W::DtmfSpeed},
    {"dtmf.first_digit_time", Dtmf, Number, "DTMF first digit time", At<&DtmfInfo::FirstDigitTime>(), 951,
     Byte(0x111), DtmfSmall, W::DtmfToneTime},
    {"dtmf.first_digit_delay",
     Dtmf,
     Number,
     "DTMF first digit delay",
     At<&DtmfInfo::FirstDigitDelay>(),
     953,
     Byte(0x112),
     {RuleKind::Steps, 10, 100, 10, 5},
     W::FirstDigitDelay},
    {"dtmf.star_hash_tone", Dtmf, Number, "DTMF * and # tone", At<&DtmfInfo::StarHashTone>(), 955,
     Byte(0x113), DtmfSmall, W::DtmfToneTime},
    {"dtmf.d_code_assignment", Dtmf, Number, "DTMF D code assignment", At<&DtmfInfo::DCodeAssignment>(), 957,
     Byte(0x114), Range(0, 16, 0), W::DCodeAssignment},
    {"dtmf.side_tone", Dtmf, Number, "DTMF side tone", At<&DtmfInfo::SideTone>(), 959, Byte(0x115),
     Range(0, 1, 1), W::CheckNonZero},
    {"dtmf.id_code",
     Dtmf,
     Text,
     "DTMF ID code",
     At<&DtmfInfo::IdCode>(),
     961,
     TextOf(ImageForm::TextOver, 0x120, 10),
     {RuleKind::Digits, 3, 0, 0, 1, "000"}},
    {"dtmf.group_code",
     Dtmf,
     Number,
     "DTMF group code",
     At<&DtmfInfo::GroupCode>(),
     971,
     Byte(0x116),
     {RuleKind::GroupCode, 0, 0, 0},
     W::GroupCode},
    {"dtmf.auto_reset_timer", Dtmf, Number, "DTMF auto reset timer", At<&DtmfInfo::AutoResetTimer>(), 973,
     Byte(0x117), Range(0, 15, 10), W::AutoResetTimer},
    {"dtmf.call_alert", Dtmf, Number, "DTMF call alert", At<&DtmfInfo::CallAlert>(), 975, Byte(0x118),
     Range(0, 2, 0), W::CallAlert},
    {"dtmf.transpond", Dtmf, Number, "DTMF transpond", At<&DtmfInfo::Transpond>(), 977, Byte(0x119),
     Range(0, 2, 0), W::Transpond},
    {"dtmf.clear_to_transpond", Dtmf, Number, "DTMF clear to transpond", At<&DtmfInfo::ClearToTranspond>(),
     979, Byte(0x11A), OffOn, W::CheckNonZero},
    {"dtmf.stun_code", Dtmf, Text, "DTMF stun code", At<&DtmfInfo::StunCode>(), 981,
     TextOf(ImageForm::Text, 0x1F0, 10), AsRead, W::None, 0, 0, TextForm::WithNul},
    {"dtmf.stun_type", Dtmf, Number, "DTMF stun type", At<&DtmfInfo::StunType>(), 991, Byte(0x1FA), OffOn,
     W::StunType},
};

// The fleet allows 1..250 plus 255 as its replacement, and the ID takes a 16-bit word at 0x171
// limited to 0..4000.
constexpr FieldDef KestrelFields[] = {
    {"kestrel.fleet", Kestrel, Number, "Kestrel fleet", At<&KestrelInfo::Fleet>(), 993, Byte(0x170),
     Range(1, 250, 255), W::OwnFleet},
    {"kestrel.id", Kestrel, Number, "Kestrel ID", At<&KestrelInfo::Id>(), 995, Word(0x171), Range(0, 4000, 0),
     W::OwnId},
    {"kestrel.baud_rate", Kestrel, Number, "Kestrel baud rate", At<&KestrelInfo::BaudRate>(), 999,
     Byte(0x175), OffOn, W::KestrelBaud},
    {"kestrel.data_tx_delay", Kestrel, Number, "Kestrel data TX modulation delay",
     At<&KestrelInfo::DataTxModDelay>(), 1001, Word(0x173), Range(0, 6000, 400), W::Number, 0, 6000},
    {"kestrel.message_mode_timer", Kestrel, Number, "Kestrel message mode timer",
     At<&KestrelInfo::MessageModeTimer>(), 1005, Word(0x176), Range(0, 300, 10), W::MessageModeTimer},
    {"kestrel.ptt_id_side_tone", Kestrel, Number, "Kestrel PTT ID side tone",
     At<&KestrelInfo::PttIdSideTone>(), 1009, Byte(0x178), OffOn, W::CheckNonZero},
};

// Autodial memories: stored record slot 0 at 1013, 18 bytes a slot (the
// memory number at +0).
constexpr FieldDef AutodialFields[] = {
    {"autodial.code", Autodial, Text, "autodial code", At<&AutodialEntry::Code>(), 1015,
     TextOf(ImageForm::Text, 0x200, 16, 16), AsRead, W::None, 0, 0, TextForm::WithNul},
};

// Test frequencies: stored record slot 0 at 1159, 22 bytes a slot (the test
// channel at +0). In the image eight frequency bytes a test channel from
// 0x280 and one state byte a test channel from 0x1E0.
constexpr FieldDef TestFreqFields[] = {
    {"test_freq.rx_freq", TestFreq, Frequency, "RX frequency", At<&TestFreqEntry::RxFreq>(), 1161,
     Of(ImageForm::FrequencyOrNone, 0x280, 8), AsRead, W::Frequency},
    {"test_freq.tx_freq", TestFreq, Frequency, "TX frequency", At<&TestFreqEntry::TxFreq>(), 1169,
     Of(ImageForm::FrequencyOrNone, 0x284, 8), AsRead, W::Frequency},
    {"test_freq.rx_state", TestFreq, Number, "RX state", At<&TestFreqEntry::RxState>(), 1177,
     Bits(0x1E0, 1, 4, 4), AsRead, W::TestState},
    {"test_freq.tx_state", TestFreq, Number, "TX state", At<&TestFreqEntry::TxState>(), 1179,
     Bits(0x1E0, 1, 0, 4), AsRead, W::TestState},
};

// Each line takes 32 image bytes, the second directly after the first.
constexpr FieldDef MessageFields[] = {
    {"message.line1", Message, Text, "embedded message line 1", At<&ConfigRecord::EmbMessage1>(), 1511,
     TextOf(ImageForm::Text, 0x300, 32), AsRead, W::None, 0, 0, TextForm::WithNul},
    {"message.line2", Message, Text, "embedded message line 2", At<&ConfigRecord::EmbMessage2>(), 1543,
     TextOf(ImageForm::Text, 0x320, 32), AsRead, W::None, 0, 0, TextForm::WithNul},
};

// Fleet list: stored record slot 0 at 1577, 8 bytes a slot (the position at +0).
constexpr FieldDef FleetListFields[] = {
    {"fleet_list.fleet", FleetList, Number, "fleet", At<&FleetEntry::Fleet>(), 1579,
     FleetPlace(ImageForm::Byte, 0x1C3), AsRead, W::FleetListFleet},
    {"fleet_list.id", FleetList, Number, "ID", At<&FleetEntry::Id>(), 1581,
     FleetPlace(ImageForm::Word, 0x1C4), AsRead, W::FleetListId},
};

// The order here fixes the order of AllFieldDefs and AllFieldValues. MaxEntries 0 marks a section
// of single fields. The last number is the record slot size given in the table comments, and
// EntryWord names an entry in SlotOf's failure text.
constexpr SectionDef Sections[] = {
    {Channel, "channel", "channel", MaxChannels, 52},
    {Model, "model", "", 0, 0},
    {RadioInfo, "radio", "", 0, 0},
    {Option, "option", "", 0, 0},
    {Key, "key", "", 0, 0},
    {Scan, "scan", "", 0, 0},
    {Dtmf, "dtmf", "", 0, 0},
    {Kestrel, "kestrel", "", 0, 0},
    {Autodial, "autodial", "autodial memory", MaxAutodial, 18},
    {TestFreq, "test_freq", "test channel", MaxTestFreqs, 22},
    {Message, "message", "", 0, 0},
    {FleetList, "fleet_list", "fleet list entry", MaxFleetEntries, 8},
};

// The pointers lead into static constexpr arrays, so they stay valid for the whole run.
std::vector<const FieldDef*> CollectRows() {
    std::vector<const FieldDef*> rows;
    for (const SectionDef& s : Sections)
        for (const FieldDef& f : FieldsOf(s.Section)) rows.push_back(&f);
    return rows;
}

bool Digits(std::string_view text) {
    // An empty text counts as digits here, so callers that need at least one digit test for
    // emptiness or length themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the record itself can hold of a number.
long StoredMax(const FieldDef& f) {
    // A field marked IsLong holds a signed 32-bit number in the record, any other number field a
    // signed 16-bit one.
    return f.Place.IsLong ? 0x7FFFFFFFL : 0x7FFF;
}
long StoredMin(const FieldDef& f) {
    return f.Place.IsLong ? -0x7FFFFFFFL - 1 : -0x8000;
}

// The largest number the image form can carry, or nothing for a field kept
// in the file only.
std::optional<long> ImageMax(const ImagePlace& image) {
    // Frequency, tone and text forms fall to the default too, so CheckNumber bounds a number
    // without one of these four forms by what the record can hold.
    switch (image.Form) {
        case ImageForm::Byte:
            return 0xFF;
        case ImageForm::Word:
            return 0xFFFF;
        case ImageForm::Bits:
            return (1L << image.Width) - 1;
        case ImageForm::ListBit:
            return 1;
        default:
            return std::nullopt;
    }
}

Status Problem(const FieldDef& f, std::string what) {
    // Prefixes the field name, as in "scan.priority_channel: 300 is not 0..16 or 255".
    return Status::Failure(fmt::format("{}: {}", f.Name, what));
}

// Each rule kind except None and Digits decides alone and returns early. The image-width check at
// the end is reached only by those two.
Status CheckNumber(const FieldDef& f, long value) {
    const FieldRule& r = f.Rule;
    switch (r.Kind) {
        case RuleKind::Range: {
            if ((value >= r.Min && value <= r.Max) || value == r.Replacement) return Status::Success();
            // The replacement is named only when it lies outside min..max; for the time-out timer,
            // 4 is inside 1..40, so 0 reports "0 is not 1..40".
            const bool apart = r.Replacement < r.Min || r.Replacement > r.Max;
            return Problem(f, apart
                                  ? fmt::format("{} is not {}..{} or {}", value, r.Min, r.Max, r.Replacement)
                                  : fmt::format("{} is not {}..{}", value, r.Min, r.Max));
        }
        case RuleKind::LowBits:
            // ApplyRule would mask any value, but the check accepts only 0..Max, so 13 fails for
            // the autodial memory even though 13 & 7 is 5.
            if (value >= 0 && value <= r.Max) return Status::Success();
            return Problem(f, fmt::format("{} is not 0..{}", value, r.Max));
        case RuleKind::KeyCode:
            // Values ApplyRule leaves alone can still fail, since negatives and numbers above 255
            // pass through it unchanged.
            if (ApplyRule(r, value) == value && value >= r.Min && value <= r.Max) return Status::Success();
            return Problem(f, fmt::format("{} is no function code", value));
        case RuleKind::Steps:
            // A value passes only when it lies in range and on a step counted from Min.
            if (ApplyRule(r, value) == value) return Status::Success();
            return Problem(f, fmt::format("{} is not {}..{} in steps of {}", value, r.Min, r.Max, r.Step));
        case RuleKind::GroupCode:
            // Only 0 and the character codes of the six listed signs pass, so 65 passes as 'A' and
            // 1 fails.
            if (ApplyRule(r, value) == value) return Status::Success();
            return Problem(f, fmt::format("{} is not 0 or the code of A, B, C, D, * or #", value));
        case RuleKind::None:
        case RuleKind::Digits:
            break;
    }
    // With an image form the range is 0..max, so a one-bit field allows 0..1 and a word 0..65535.
    // Without one it is the record's signed range, such as -32768..32767.
    const auto max = ImageMax(f.Image);
    const long low = max ? 0 : StoredMin(f);
    const long high = max ? *max : StoredMax(f);
    if (value >= low && value <= high) return Status::Success();
    return Problem(f, fmt::format("{} is not {}..{}", value, low, high));
}

// Width is the field's text width in the record, not in the image.
Status CheckText(const FieldDef& f, const std::string& text) {
    const std::size_t width = f.Place.Width;
    // Length is checked first, so an overlong text reports only its length even if it has other
    // faults.
    if (text.size() > width) return Problem(f, fmt::format("'{}' is longer than {} characters", text, width));
    switch (f.Kind) {
        case Frequency:
            // Only the Frequency form refuses the no-frequency marker. The FrequencyOrNone form,
            // used for TX and test frequencies, accepts it.
            if (text == NoFreq) {
                if (f.Image.Form == ImageForm::Frequency)
                    return Problem(f, "a channel cannot be without its receive frequency");
                return Status::Success();
            }
            if (text.empty() || !Digits(text))
                return Problem(f, fmt::format("'{}' is not frequency digits", text));
            return Status::Success();
        case Tone:
            // Validity is left wholly to ToneWord.
            if (!ToneWord(text)) return Problem(f, fmt::format("'{}' is not four hexadecimal digits", text));
            return Status::Success();
        default:
            break;
    }
    // Any text the digits rule would replace is rejected: with Min 3, "12" and "1a2" fail and
    // "123" passes.
    if (f.Rule.Kind == RuleKind::Digits && ApplyRule(f.Rule, text) != text)
        return Problem(f, fmt::format("'{}' is not {} digits or more", text, f.Rule.Min));
    // Texts that go into the image may not contain the byte 0xFF; texts kept only in the file may.
    if (f.Image.Form != ImageForm::None && text.find('\xFF') != std::string::npos)
        return Problem(f, "a text cannot hold the byte 0xFF");
    return Status::Success();
}

}  // namespace

std::span<const SectionDef> FieldSections() {
    return Sections;
}

// Linear search. A section missing from the table falls back to the first row, the channel
// section.
const SectionDef& SectionDefOf(FieldSection section) {
    for (const SectionDef& s : Sections)
        if (s.Section == section) return s;
    return Sections[0];
}

// Each enumerator maps to its own table. A value outside the enumeration gets an empty span.
std::span<const FieldDef> FieldsOf(FieldSection section) {
    switch (section) {
        case Channel:
            return ChannelFields;
        case Model:
            return ModelFields;
        case RadioInfo:
            return RadioInfoFields;
        case Option:
            return OptionFields;
        case Key:
            return KeyFields;
        case Scan:
            return ScanFields;
        case Dtmf:
            return DtmfFields;
        case Kestrel:
            return KestrelFields;
        case Autodial:
            return AutodialFields;
        case TestFreq:
            return TestFreqFields;
        case Message:
            return MessageFields;
        case FleetList:
            return FleetListFields;
    }
    return {};
}

std::span<const FieldDef* const> AllFieldDefs() {
    // Built on first use; C++ guarantees a function-local static is initialised only once.
    static const std::vector<const FieldDef*> rows = CollectRows();
    return rows;
}

const FieldDef* FindField(std::string_view name) {
    // An exact, case-sensitive match over every section; the first match wins.
    for (const FieldDef* f : AllFieldDefs())
        if (f->Name == name) return f;
    return nullptr;
}

// Pairs each in-use slot with the entry number stored in it. Slot order follows the record, not
// the entry numbers.
std::vector<EntrySlot> EntriesInUse(const ConfigRecord& r, FieldSection section) {
    std::vector<EntrySlot> out;
    auto collect = [&out](const auto& entries, int count) {
        // A negative count lists nothing, and a count above the array size lists every slot.
        count = std::clamp(count, 0, static_cast<int>(entries.size()));
        for (int i = 0; i < count; ++i) {
            const auto& e = entries[static_cast<std::size_t>(i)];
            // Channel entries keep their number in ChNo, every other list entry in No.
            if constexpr (requires { e.ChNo; })
                out.push_back({static_cast<std::size_t>(i), e.ChNo});
            else
                out.push_back({static_cast<std::size_t>(i), e.No});
        }
    };
    switch (section) {
        case Channel:
            collect(r.Channels, r.ChNum);
            break;
        case Autodial:
            collect(r.Autodial, r.AutodialCount);
            break;
        case TestFreq:
            collect(r.TestFreqs, r.TestFreqCount);
            break;
        case FleetList:
            collect(r.Fleets, r.FleetCount);
            break;
        // Sections of single fields have no entries, so the result stays empty.
        default:
            break;
    }
    return out;
}

// Turns raw record bytes into text. Everything from the first NUL on is dropped; with no NUL,
// trailing spaces are trimmed, so "ABC  " gives "ABC" and all spaces give "".
std::string TextCode(std::string_view raw) {
    const std::size_t nul = raw.find('\0');
    // Spaces before a NUL survive: "12 \0" gives "12 ".
    if (nul != std::string_view::npos) return std::string(raw.substr(0, nul));
    const std::size_t last = raw.find_last_not_of(' ');
    return std::string(raw.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

FieldCode CodeAt(const FieldDef& f, const ConfigRecord& r, std::size_t slot) {
    // Whether a field holds a number or a text is decided by which accessor it has.
    if (f.Place.GetNumber) return f.Place.GetNumber(r, slot);
    return TextCode(f.Place.GetText(r, slot));
}

void StoreAt(const FieldDef& f, ConfigRecord& r, std::size_t slot, const FieldCode& code) {
    // A code of the wrong kind is dropped without notice; SetField checks the kind first, which
    // keeps this from happening there.
    if (f.Place.SetNumber) {
        if (const long* n = std::get_if<long>(&code)) f.Place.SetNumber(r, slot, *n);
        return;
    }
    const std::string* text = std::get_if<std::string>(&code);
    if (!text) return;
    std::string value = *text;
    // The NUL makes TextCode stop at the text's end, so trailing spaces the caller wrote read back
    // unchanged.
    if (f.Form == TextForm::WithNul) value.push_back('\0');
    const std::span<char> bytes = f.Place.TextBytes(r, slot);
    // Padding with spaces clears the rest of an earlier, longer text. Storing "AB" with a NUL into
    // 4 bytes leaves 'A','B','\0',' '. A text at least as long as the slot is cut, and its NUL is
    // lost.
    std::fill(bytes.begin(), bytes.end(), ' ');
    std::copy_n(value.begin(), std::min(value.size(), bytes.size()), bytes.begin());
}

// Single fields come out once with entry number 0. Every in-use entry of a list section comes out
// with all of its section's fields.
std::vector<FieldValue> AllFieldValues(const ConfigRecord& r) {
    std::vector<FieldValue> out;
    for (const SectionDef& s : Sections) {
        if (s.MaxEntries == 0) {
            for (const FieldDef& f : FieldsOf(s.Section)) out.push_back({&f, 0, CodeAt(f, r, 0)});
            continue;
        }
        auto entries = EntriesInUse(r, s.Section);
        // Stable, so two slots with the same entry number keep their slot order.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const EntrySlot& a, const EntrySlot& b) { return a.No < b.No; });
        for (const EntrySlot& e : entries)
            for (const FieldDef& f : FieldsOf(s.Section)) out.push_back({&f, e.No, CodeAt(f, r, e.Slot)});
    }
    return out;
}

namespace {

// The slot of entry no of the field's section, or a failure.
std::variant<std::size_t, Status> SlotOf(const FieldDef& f, const ConfigRecord& r, int no) {
    // Single fields take only entry number 0. List fields look up an in-use entry by its number,
    // and with duplicate numbers the lowest slot wins.
    const SectionDef& s = SectionDefOf(f.Section);
    if (s.MaxEntries == 0) {
        if (no != 0) return Status::Failure(fmt::format("{}: a single field has no entry number", f.Name));
        return std::size_t{0};
    }
    for (const EntrySlot& e : EntriesInUse(r, f.Section))
        if (e.No == no) return e.Slot;
    // The message names the entry in the section's own word, as in "channel.rx_freq: channel 5 is
    // not in use".
    return Status::Failure(fmt::format("{}: {} {} is not in use", f.Name, s.EntryWord, no));
}

}  // namespace

std::variant<FieldCode, Status> GetField(const ConfigRecord& r, std::string_view name, int no) {
    const FieldDef* f = FindField(name);
    if (!f) return Status::Failure(fmt::format("no field is called '{}'", name));
    const auto slot = SlotOf(*f, r, no);
    // Both a missing field and an unused entry come back as a failed Status in the variant.
    if (const Status* s = std::get_if<Status>(&slot)) return *s;
    return CodeAt(*f, r, std::get<std::size_t>(slot));
}

// Finds the field, resolves the slot and checks the code before anything is written, so a failure
// at any step leaves the record untouched.
Status SetField(ConfigRecord& r, std::string_view name, int no, const FieldCode& code) {
    const FieldDef* f = FindField(name);
    if (!f) return Status::Failure(fmt::format("no field is called '{}'", name));
    const auto slot = SlotOf(*f, r, no);
    if (const Status* s = std::get_if<Status>(&slot)) return *s;
    if (Status checked = CheckFieldCode(*f, code); !checked) return checked;
    StoreAt(*f, r, std::get<std::size_t>(slot), code);
    return Status::Success();
}

Status CheckFieldCode(const FieldDef& f, const FieldCode& code) {
    // The check keys on the number getter as CodeAt does, so a field takes the same kind of code
    // for reading and for writing.
    if (f.Place.GetNumber) {
        const long* n = std::get_if<long>(&code);
        if (!n) return Problem(f, "takes a number");
        return CheckNumber(f, *n);
    }
    const std::string* text = std::get_if<std::string>(&code);
    if (!text) return Problem(f, "takes a text");
    return CheckText(f, *text);
}

// Coerces rather than rejects. CheckNumber compares the result with the input to find values this
// would change.
long ApplyRule(const FieldRule& rule, long value) {
    switch (rule.Kind) {
        case RuleKind::Range:
            return value < rule.Min || value > rule.Max ? rule.Replacement : value;
        case RuleKind::LowBits:
            // Keeps only the masked bits: with Max 7, 13 becomes 5 and -1 becomes 7.
            return value & rule.Max;
        case RuleKind::KeyCode:
            // Numbers outside these sets pass through, negatives and values above 255 included.
            return value == 1 || (value >= 12 && value <= 254) ? rule.Replacement : value;
        case RuleKind::Steps:
            if (value < rule.Min || value > rule.Max) return rule.Replacement;
            // Rounds down onto the step grid from Min: with Min 10 and Step 5, 23 becomes 23 - 13
            // % 5 = 20.
            return value - (value - rule.Min) % rule.Step;
        case RuleKind::GroupCode:
            switch (value) {
                case 0:
                case 'A':
                case 'B':
                case 'C':
                case 'D':
                case '*':
                case '#':
                    // Case labels on characters compare with their codes, so 'A' matches 65.
                    return value;
                default:
                    return rule.Replacement;
            }
        case RuleKind::None:
        case RuleKind::Digits:
            break;
    }
    return value;
}

std::string ApplyRule(const FieldRule& rule, std::string text) {
    // With Min 3 and replacement "000", "12" and "12a4" become "000" while "1234" stays. An empty
    // text is replaced too. Other rule kinds return the text as given.
    if (rule.Kind == RuleKind::Digits && (!Digits(text) || static_cast<long>(text.size()) < rule.Min))
        return std::string(rule.ReplacementText);
    return text;
}

// Numbers come out bare and texts in single quotes, so 5 gives 5 and "AB" gives 'AB'.
std::string CodeText(const FieldCode& code) {
    if (const long* n = std::get_if<long>(&code)) return std::to_string(*n);
    return fmt::format("'{}'", std::get<std::string>(code));
}

}  // namespace vrt
