/*
 * Classifies a received frame by trying five match functions in table order and returning the kind
 * of the first that passes. Only the block check uses the awaited address and block size; the
 * others test the length, a leading marker and, for information frames, the checksum.
 */
#include "link/ReplyRecognition.h"

#include "link/LinkFrames.h"

namespace vrt::link {

namespace {

using Frame = std::span<const std::uint8_t>;

struct Expectation {
    int Address;
    int BlockSize;
};

bool IsAcknowledge(Frame f, Expectation) {
    return f.size() == AckLength && f[0] == AckByte;
}

bool IsIdentity(Frame f, Expectation) {
    return f.size() == IdentityLength && f[0] == 'P';
}

bool IsBlock(Frame f, Expectation e) {
    // The address is big-endian in bytes 1 and 2, and byte 3 gives the data length: awaiting
    // address 0x0120 with block size 16, a match is 'W', 0x01, 0x20, 0x10 followed by 16 data
    // bytes.
    return f.size() >= BlockHeaderLength && f[0] == 'W' && (f[1] << 8 | f[2]) == e.Address &&
           f[3] == e.BlockSize && f.size() == f[3] + BlockHeaderLength;
}

bool IsInformation(Frame f, Expectation) {
    return f.size() >= InfoFrameLength && f[0] == 'N' && f[1] == 'T' && f[2] == 'K' && f[3] == '-' &&
           FrameChecksum(f) == f.back();
}

bool IsVersion(Frame f, Expectation) {
    return f.size() == VersionFrameLength && f[0] == 'V';
}

struct Rule {
    ReplyKind Kind;
    bool (*Matches)(Frame, Expectation);
};

//   reply          recognised when
constexpr Rule Rules[] = {
    {ReplyKind::Acknowledge, IsAcknowledge},  // exactly 1 byte, 06
    {ReplyKind::Identity, IsIdentity},        // exactly 8 bytes, 'P' first
    {ReplyKind::Block, IsBlock},              // 'W', awaited address and block size, 4 + length bytes
    {ReplyKind::Information, IsInformation},  // "NTK-", at least 34 bytes, checksum right
    {ReplyKind::Version, IsVersion},          // exactly 10 bytes, 'V' first
};

}  // namespace

ReplyKind RecogniseReply(std::span<const std::uint8_t> frame, int address, int blockSize) {
    if (frame.empty()) return ReplyKind::None;
    for (const Rule& rule : Rules)
        if (rule.Matches(frame, {address, blockSize})) return rule.Kind;
    return ReplyKind::None;
}

}  // namespace vrt::link
