#include "link/LinkFrames.h"

#include <algorithm>
#include <string>

#include "codec/ModelBand.h"

namespace vrt::link {

namespace {

std::uint8_t Hi(int address) {
    return static_cast<std::uint8_t>((address >> 8) & 0xFF);
}
std::uint8_t Lo(int address) {
    return static_cast<std::uint8_t>(address & 0xFF);
}

// Characters up to the first FF.
std::string TextBeforeFF(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == 0xFF) break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}

}  // namespace

Bytes EntryFrame() {
    return Bytes(EntryText.begin(), EntryText.end());
}

Bytes ReadBlockFrame(int address, int length) {
    return {'R', Hi(address), Lo(address), static_cast<std::uint8_t>(length)};
}

Bytes WriteBlockFrame(int address, std::span<const std::uint8_t> data) {
    Bytes frame(BlockHeaderLength + data.size());
    frame[0] = 'W';
    frame[1] = Hi(address);
    frame[2] = Lo(address);
    frame[3] = static_cast<std::uint8_t>(data.size());
    std::copy(data.begin(), data.end(), frame.begin() + BlockHeaderLength);
    return frame;
}

Bytes ReadInfoFrame() {
    return {'N', 'R', 'K'};
}

Bytes WriteInfoFrame(const RadioInfo& info) {
    Bytes frame(InfoFrameLength, 0xFF);
    frame[0] = 'N';
    frame[1] = 'T';
    frame[2] = 'K';
    frame[3] = 'K';
    // The radio keeps its type number ("5707") and reports it; the field
    // holds the model code shown for it ("907"). A model code with a number
    // goes back as that number, so it reads back as it was; any other text
    // goes as stored.
    const std::string type = ModelToRadioType(info.RadioModel.Value());
    for (std::size_t i = 0; i < info.RadioModel.Size; ++i)
        frame[InfoModelOffset + i] =
            static_cast<std::uint8_t>(type.empty() ? info.RadioModel.Bytes[i] : type[i]);
    frame[InfoMarkOffset] = static_cast<std::uint8_t>(info.RadioMark);
    frame[InfoBandOffset] = static_cast<std::uint8_t>(info.RadioBandCode);
    for (std::size_t i = 0; i < info.RadioDate.Size; ++i)
        frame[InfoSerialOffset + i] = static_cast<std::uint8_t>(info.RadioDate.Bytes[i]);
    frame[InfoChecksumOffset] = FrameChecksum(frame);
    return frame;
}

Bytes ReadVersionFrame() {
    return {'P'};
}

Bytes WriteVersionFrame(const RadioInfo& info) {
    // The stored field is "V1.00"; the radio is sent the characters after the V.
    Bytes frame(VersionFrameLength, 0xFF);
    frame[0] = 'V';
    for (std::size_t i = 1; i < info.RadioVersion.Size; ++i)
        frame[i] = static_cast<std::uint8_t>(info.RadioVersion.Bytes[i]);
    return frame;
}

std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame) {
    unsigned sum = 0;
    for (std::size_t i = 1; i + 1 < frame.size(); ++i) sum += frame[i];
    return static_cast<std::uint8_t>(sum & 0xFF);
}

void StoreInfoReply(std::span<const std::uint8_t> frame, RadioInfo& info) {
    const std::string type = TextBeforeFF(frame.subspan(InfoModelOffset, 4));
    // A type number without a model code is kept as the radio gave it, so it
    // is shown and writes back unchanged instead of becoming empty.
    const std::string model = RadioTypeToModel(type);
    info.RadioModel.SetWithNul(model.empty() ? type : model);
    info.RadioMark = frame[InfoMarkOffset];
    info.RadioBandCode = frame[InfoBandOffset];
    std::string serial;
    for (std::uint8_t b : frame.subspan(InfoSerialOffset, 8))
        serial.push_back(b == 0xFF ? '\0' : static_cast<char>(b));
    info.RadioDate.Set(serial);
}

void StoreVersionReply(std::span<const std::uint8_t> frame, RadioInfo& info) {
    std::string text = TextBeforeFF(frame.subspan(1, 9));
    if (text.empty() || text.front() != 'V') text.insert(text.begin(), 'V');
    info.RadioVersion.SetWithNul(text);
}

}  // namespace vrt::link
