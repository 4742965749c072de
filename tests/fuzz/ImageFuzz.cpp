// A radio image of arbitrary bytes: it unpacks into a configuration that
// saves as a valid .dat file, and packing what was unpacked is stable: a
// second round gives the same image.
#include <algorithm>

#include "FuzzTarget.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"
#include "codec/RecordFormat.h"

using namespace vrt;

VRT_FUZZ_TARGET(image) {
    if (size < std::tuple_size_v<RadioImageBytes>) return;
    Document doc;
    InitNewConfig(doc, "20240101");
    std::copy(data, data + doc.RadioImage.size(), doc.RadioImage.begin());
    UnpackImage(doc);

    const StoredRecord stored = SerializeRecord(doc.WorkRecord);
    FUZZ_CHECK(CheckRecordStructure(DeserializeRecord(stored)).Ok());

    ClearImage(doc.RadioImage);
    if (!PackImage(doc)) return;
    const RadioImageBytes first = doc.RadioImage;
    UnpackImage(doc);
    ClearImage(doc.RadioImage);
    FUZZ_CHECK(PackImage(doc).Ok());
    FUZZ_CHECK(doc.RadioImage == first);
}
