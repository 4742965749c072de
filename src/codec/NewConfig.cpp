/*
 * Builds a fresh configuration in the working record and copies whole records between the working
 * and file forms. InitNewConfig ends in WorkToFile, so both records agree once it returns.
 */
#include "codec/NewConfig.h"

#include <fmt/format.h>

#include <ctime>

#include "codec/BandTables.h"
#include "codec/FreqCodec.h"
#include "codec/ModelBand.h"

namespace vrt {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the broken-down local time. tm_year counts from 1900 and tm_mon from 0,
    // hence the offsets in the format.
    localtime_r(&now, &local);
    return fmt::format("{:04d}{:02d}{:02d}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void InitNewConfig(Document& doc, std::string_view today) {
    doc.IsNewFile = true;
    doc.CurFilePath = "new.dat";

    auto& r = doc.WorkRecord;
    r.ChNum = 0;

    r.Opt = OptFeatures{};
    r.Opt.BotCode.SetWithNul("60682");
    r.Opt.EotCode.SetWithNul("");
    r.Keys = KeyAssign{};
    r.Scan = ScanInfo{};
    r.Dtmf = DtmfInfo{};
    r.Dtmf.IdCode.Set("000");
    r.Dtmf.StunCode.SetWithNul("");
    r.AutodialCount = 0;
    r.Kestrel = KestrelInfo{};
    r.FleetCount = 0;

    // The default row comes from BandText but the stored frequencies are built from BandLow, so
    // both must already describe the same band.
    const auto& defaults = DefaultTestFreqTable()[BandRowOf(doc.BandText)];
    r.TestFreqCount = 6;
    for (int k = 1; k <= 6; ++k) {
        auto& entry = r.TestFreqs[k - 1];
        entry.No = static_cast<Integer>(k);
        entry.RxFreq = DefaultTestFreqStored(defaults[k - 1].Rx, doc.BandLow);
        entry.TxFreq = DefaultTestFreqStored(defaults[k - 1].Tx, doc.BandLow);
        // State 15 is the mark MarkTestFreqStates gives a frequency that still equals its default.
        entry.RxState = 15;
        entry.TxState = 15;
    }

    r.EmbMessage1.SetWithNul("");
    r.EmbMessage2.SetWithNul("");

    r.RadioBandCode = BandCodeOf(doc.BandText, doc.ModelNo);
    r.RadioModel.SetWithNul(doc.ModelNo);
    r.RadioMark = 67;
    r.RadioDate.Set(today);
    r.RadioVersion.Set("V1.00");

    WorkToFile(doc);
}

void WorkToFile(Document& doc) {
    // Refreshing first gives the file record model and band codes that match the current ModelNo
    // and BandText.
    RefreshModelSection(doc.WorkRecord, doc);
    doc.FileRecord = doc.WorkRecord;
}

void FileToWork(Document& doc) {
    doc.WorkRecord = doc.FileRecord;
    LoadModelSection(doc, doc.WorkRecord);
}

}  // namespace vrt
