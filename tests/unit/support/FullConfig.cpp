/*
 * Builds one configuration record by hand, field by field, and wraps it in a document. The Channel
 * helper fills the fields every channel has and marks the channel in use. The remaining
 * per-channel flags are set directly, as are the options, keys, scan, DTMF and Kestrel settings
 * and the autodial, test-frequency and fleet lists. FullConfigDocument puts the same record into
 * both WorkRecord and FileRecord.
 */
#include "support/FullConfig.h"

namespace vrt::test {

namespace {

// Sets only the number, the in-use mark, both frequencies and both tones. Every other field keeps
// its default until the caller assigns it.
ChannelEntry Channel(int no, const char* rx, const char* tx, const char* dec, const char* enc) {
    ChannelEntry ch;
    ch.ChNo = static_cast<Integer>(no);
    ch.InUse = 1;
    ch.RxFreq = FixedText<8>::Of(rx);
    ch.TxFreq = FixedText<8>::Of(tx);
    ch.DecTone = FixedText<4>::Of(dec);
    ch.EncTone = FixedText<4>::Of(enc);
    return ch;
}

}  // namespace

ConfigRecord FullConfigRecord() {
    ConfigRecord r;
    // ChNum counts the used slots of Channels. The first three slots hold channels 9, 1 and 16 in
    // that order; Canonical would reorder them as 1, 9, 16.
    r.ChNum = 3;
    // Added out of channel order on purpose.
    auto& c9 = r.Channels[0] = Channel(9, "43012500", "FFFFFFFF", "2813", "029E");
    // Assignments are chained with the comma operator, several per statement.
    c9.SpareFlag = 0, c9.TxOff = 1, c9.OptSignal = 1, c9.SpUnmute = 2, c9.TxPower = 1, c9.Bandwidth = 0;
    c9.BusyLockout = 3, c9.PttId = 1, c9.AutodialMemory = 5, c9.BeatShift = 1, c9.ScanAdd = 1,
    c9.Compander = 1;
    auto& c1 = r.Channels[1] = Channel(1, "44012345", "44112346", "A9EC", "FFFF");
    c1.SpareFlag = 1, c1.TxOff = 0, c1.OptSignal = 2, c1.SpUnmute = 0, c1.TxPower = 0, c1.Bandwidth = 1;
    c1.BusyLockout = 2, c1.PttId = 0, c1.AutodialMemory = 7, c1.BeatShift = 0, c1.ScanAdd = 0,
    c1.Compander = 0;
    auto& c16 = r.Channels[2] = Channel(16, "46995000", "46990000", "09ED", "2896");
    c16.SpareFlag = 0, c16.TxOff = 0, c16.OptSignal = 0, c16.SpUnmute = 1, c16.TxPower = 1, c16.Bandwidth = 1;
    c16.BusyLockout = 1, c16.PttId = 0, c16.AutodialMemory = 0, c16.BeatShift = 0, c16.ScanAdd = 1;
    c16.Compander = 0;

    r.ModelText = FixedText<4>::Of("5810");
    r.ModelCode = 252;
    r.BandCode = 65;
    r.RadioDate = FixedText<8>::Of("20240315");
    r.RadioVersion = FixedText<5>::Of("V1.02");
    r.RadioModel = FixedText<4>::Of("5810");
    r.RadioBandCode = 65;
    r.RadioMark = 67;

    auto& o = r.Opt;
    o.TimeOutTimer = 40, o.TotPreAlert = 7, o.SquelchLevel = 9, o.MicSensitivity = 1;
    o.VoiceAnnunciation = 3, o.BatterySave = 0, o.Beep = 0, o.ScramblerActivation = 1;
    o.ScramblerBackup = 1, o.PttIdType = 1, o.PttIdTiming = 2;
    o.BotCode = FixedText<16>::WithNul("60682");
    o.EotCode = FixedText<16>::Of("123456789ABCD*#0");
    o.Vox = 1, o.VoxGain = 10, o.VoxDelay = 5, o.CancelOperation = 1, o.VoxProceedTone = 1;
    o.VoxInhibitOnRx = 1, o.CloneMode = 1;

    r.Keys.Pf1 = 3, r.Keys.Pf2 = 11;

    auto& s = r.Scan;
    s.Priority = 2, s.PriorityChannel = 16, s.LookBackA = 91, s.LookBackB = 1, s.RevertChannel = 3;
    s.DropoutDelay = 300, s.TxDwellTime = 256;

    auto& d = r.Dtmf;
    d.Speed = 2, d.FirstDigitTime = 1, d.FirstDigitDelay = 35, d.StarHashTone = 3, d.DCodeAssignment = 12;
    d.SideTone = 0, d.IdCode = FixedText<10>::Of("12345"), d.GroupCode = '#', d.AutoResetTimer = 13;
    d.CallAlert = 2, d.Transpond = 1, d.ClearToTranspond = 1, d.StunCode = FixedText<10>::WithNul("9876");
    d.StunType = 1;

    auto& k = r.Kestrel;
    k.Fleet = 250, k.Id = 4000, k.BaudRate = 1, k.DataTxModDelay = 6000, k.MessageModeTimer = 300;
    k.PttIdSideTone = 0;

    // Each count matches the number of entries filled below. Their numbers (2 and 8 here; 1, 3, 7,
    // 16 for test frequencies; 1, 5, 8 for fleets) are not consecutive.
    r.AutodialCount = 2;
    r.Autodial[0] = {2, FixedText<16>::Of("0123456789ABCD*#")};
    r.Autodial[1] = {8, FixedText<16>::WithNul("555")};

    r.TestFreqCount = 4;
    r.TestFreqs[0] = {1, FixedText<8>::WithNul("43505"), FixedText<8>::WithNul("4351"), 15, 15};
    r.TestFreqs[1] = {3, FixedText<8>::Of("46995000"), FixedText<8>::Of("46990000"), 2, 15};
    r.TestFreqs[2] = {7, FixedText<8>::Of("40000000"), FixedText<8>::Of("FFFFFFFF"), 2, 2};
    r.TestFreqs[3] = {16, FixedText<8>::Of("47000000"), FixedText<8>::Of("47000000"), 0, 1};

    r.EmbMessage1 = FixedText<32>::WithNul("HELLO RADIO");
    r.EmbMessage2 = FixedText<32>::WithNul("Line two");

    r.FleetCount = 3;
    r.Fleets[0] = {1, 0, 0};
    r.Fleets[1] = {5, 254, 65535};
    r.Fleets[2] = {8, 17, 0x1234};
    return r;
}

Document FullConfigDocument() {
    Document doc;
    doc.ModelNo = "5810";
    doc.BandText = "400 - 470 MHz";
    doc.BandLow = 400;
    doc.BandHigh = 470;
    doc.WorkRecord = FullConfigRecord();
    // FileRecord is assigned the same record as WorkRecord, so the two start equal.
    doc.FileRecord = doc.WorkRecord;
    return doc;
}

}  // namespace vrt::test
