// vrt5810-cli write: a data file into a radio, optionally saving the radio's
// memory first and reading it back afterwards.
#include <CLI/CLI.hpp>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/RadioLink.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/ModelBand.h"
#include "codec/ReplaceFile.h"
#include "texts/MsgTexts.h"
#include "texts/SerialTexts.h"

namespace vrt::cli {

namespace {

namespace st = texts::serial;

// The exit code of a command ended with Ctrl+C.
constexpr int InterruptedExit = 130;

// Radios stays 0 for a single write; any positive value selects the group write.
struct WriteOptions {
    LinkOptions Link;
    std::string Input;
    std::string BackupPath;
    bool Verify = false;
    int Radios = 0;  // a group write of this many radios
};

// The image bytes a write sends: 0..383 and 440..831.
bool WrittenByWrite(std::size_t address) { return address < 384 || (address >= 440 && address < 832); }

// "0x0010, 0x0011, ... (and 7 more)"
std::string DifferingAddresses(const RadioImageBytes& wanted, const RadioImageBytes& found, int& count) {
    // Every differing address is counted, but only the first 16 are listed. For example, 23
    // differences list 16 addresses followed by " (and 7 more)".
    constexpr int Shown = 16;
    QString list;
    count = 0;
    for (std::size_t a = 0; a < wanted.size(); ++a) {
        if (!WrittenByWrite(a) || wanted[a] == found[a]) continue;
        if (count < Shown) {
            if (count) list += QStringLiteral(", ");
            list += QString::asprintf("0x%04X", static_cast<unsigned>(a));
        }
        ++count;
    }
    if (count > Shown) list += QStringLiteral(" (and %1 more)").arg(count - Shown);
    return list.toStdString();
}

// Reads the whole image on the given port; the settings are taken by value and the link may search
// other ports from there.
LinkResult ReadImage(link::PortSettings port, const LinkOptions& options) {
    link::LinkRequest request;
    request.Operation = link::LinkOperation::ReadConfig;
    request.Port = port;
    request.ListSearchPorts = [first = port.ComPort] { return SearchPortsFor(first); };
    return RunLink(request, options);
}

// Always uses the English text.
QString Tr(const LabelText& text) { return QString::fromUtf8(text.En); }

// The same configuration into options.Radios radios, one after another over
// one cable: after each radio the link waits for the next one to answer.
void RunGroupWrite(const WriteOptions& options, const Document& doc) {
    const int count = options.Radios;
    int written = 0;
    LinkWatch watch;
    watch.CancelOnInterrupt = true;
    // A call for radio current means radio current - 1 is finished. For example, current 3 of 5
    // prints "2 of 5 written" on stdout and waits for radio 3 on stderr. The first call, with
    // current 1, prints nothing.
    watch.BatchRadio = [&](int current, int total) {
        if (current <= 1) return;
        written = current - 1;
        std::printf("%s\n", Tr(st::RadioWritten).arg(written).arg(total).toUtf8().constData());
        // Flushed so the progress line appears before the wait for the next radio.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", Tr(st::WaitingForRadio).arg(current).arg(total).toUtf8().constData());
    };
    link::LinkRequest request;
    request.Operation = link::LinkOperation::WriteConfig;
    request.Port = ChosenPort(options.Link);
    request.ListSearchPorts = [first = request.Port.ComPort] { return SearchPortsFor(first); };
    request.Image = doc.RadioImage;
    request.ModelType = doc.ModelNo;
    request.BandCode = BandCodeOf(doc.BandText, doc.ModelNo);
    request.RadioCount = count;
    const LinkResult result = RunLink(request, options.Link, watch);
    // On success all count radios are reported, since the last radio raises no BatchRadio call of
    // its own.
    if (result.Ok) {
        std::printf("%s\n", Tr(st::RadioWritten).arg(count).arg(count).toUtf8().constData());
        std::printf("%s\n", texts::msg::Done.In(English, 1));
        return;
    }
    const std::string stopped = Tr(st::GroupStopped).arg(written).arg(count).toStdString();
    // Ctrl+C ends with exit code 130 and the count written so far, rather than an error message.
    if (result.Interrupted) {
        std::fprintf(stderr, "%s\n", stopped.c_str());
        std::fflush(stderr);
        std::exit(InterruptedExit);
    }
    // Any other failure reports the link error together with how many radios were written.
    Fail(result.Error + " " + stopped);
}

void RunWrite(const WriteOptions& options) {
    // The input, the backup path and the trace output are checked before the radio is contacted.
    CheckFiles({options.Input}, {{options.BackupPath}, TraceOutput(options.Link)});
    Document doc;
    if (const Status loaded = LoadConfigFile(doc, options.Input); !loaded)
        Fail(std::string(texts::msg::FileError.En) + " " + loaded.Message());
    // The image is cleared before packing, so only packed content is sent.
    ClearImage(doc.RadioImage);
    if (const Status packed = PackImage(doc); !packed) Fail(packed.Message());
    // A group write never takes the backup or verify steps; --radios excludes both options.
    if (options.Radios > 0) {
        RunGroupWrite(options, doc);
        return;
    }

    link::PortSettings port = ChosenPort(options.Link);
    if (!options.BackupPath.empty()) {
        const LinkResult backup = ReadImage(port, options.Link);
        if (!backup.Ok) Fail(backup.Error);
        // The backup is saved before the write begins; a failed read or save stops the command
        // before anything is written.
        Check(ReplaceFile(options.BackupPath, backup.Image));
        std::fprintf(stderr, "%s\n",
                     QString::fromUtf8(st::BackupSaved.En).arg(QString::fromStdString(options.BackupPath))
                         .toUtf8()
                         .constData());
        // The write goes to the port settings the backup read succeeded with.
        port = backup.Port;
    }

    link::LinkRequest request;
    request.Operation = link::LinkOperation::WriteConfig;
    request.Port = port;
    request.ListSearchPorts = [first = port.ComPort] { return SearchPortsFor(first); };
    request.Image = doc.RadioImage;
    request.ModelType = doc.ModelNo;
    request.BandCode = BandCodeOf(doc.BandText, doc.ModelNo);
    const LinkResult written = RunLink(request, options.Link);
    if (!written.Ok) Fail(written.Error);
    std::printf("%s\n", texts::msg::Done.In(English, 1));

    if (options.Verify) {
        // The read-back uses the port settings the write ended with.
        const LinkResult back = ReadImage(written.Port, options.Link);
        if (!back.Ok) Fail(back.Error);
        int count = 0;
        const std::string addresses = DifferingAddresses(doc.RadioImage, back.Image, count);
        // Only addresses the write sends are compared; any difference fails with the count and the
        // address list.
        if (count > 0)
            Fail(QString::fromUtf8(st::VerifyMismatch.En)
                            .arg(count)
                            .arg(QString::fromStdString(addresses))
                            .toStdString());
        std::printf("%s\n", st::VerifyPassed.En);
    }
}

}  // namespace

void AddWriteCommand(CLI::App& app) {
    auto options = std::make_shared<WriteOptions>();
    auto* command = app.add_subcommand("write", "Write a data file into a radio");
    command->add_option("input", options->Input, "data file (.dat) to write")->required();
    AddLinkOptions(*command, options->Link, true, false);
    command->add_flag("--force-model", options->Link.ForceModel,
                      "write even when the radio's model or band differs from the file's "
                      "(asked on a terminal otherwise)");
    command->add_option("--backup", options->BackupPath,
                        "first read the radio's whole memory and save it to FILE.img");
    command->add_flag("--verify", options->Verify, "read the radio back after the write and compare");
    // --radios accepts 1..999 and cannot be combined with --backup or --verify.
    command
        ->add_option("--radios", options->Radios,
                     "write N radios one after another over the same cable: after each, connect the next "
                     "(the model check is skipped; Ctrl+C ends the group and says how many were written)")
        ->check(CLI::Range(1, 999))
        ->excludes("--backup")
        ->excludes("--verify");
    command->callback([options] { RunWrite(*options); });
}

}  // namespace vrt::cli
