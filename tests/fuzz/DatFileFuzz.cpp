// A .dat file of arbitrary bytes: refused, or loaded so that it saves back
// byte for byte, packs or is refused with a message, and reads as the same
// configuration it was loaded from.
#include <algorithm>

#include "FuzzTarget.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "codec/RecordFormat.h"

using namespace vrt;

VRT_FUZZ_TARGET(dat_file) {
    if (size < StoredRecordSize) return;
    std::array<std::uint8_t, StoredRecordSize> bytes{};
    std::copy(data, data + StoredRecordSize, bytes.begin());
    const ConfigRecord record = DeserializeRecord(bytes);
    if (!CheckRecordStructure(record)) return;

    FUZZ_CHECK(SerializeRecord(record) == bytes);
    Document doc;
    doc.FileRecord = record;
    FileToWork(doc);
    FUZZ_CHECK(IsSameAsFile(doc));
    ClearImage(doc.RadioImage);
    const Status packed = PackImage(doc);
    FUZZ_CHECK(packed || !packed.Message().empty());
}
