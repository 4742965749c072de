/*
 * Runs a virtual radio behind a pseudo-terminal. Start fills the model's memory and opens the
 * terminal, and a socket notifier then calls OnReadable whenever the program writes. Replies from
 * the lineup or the single model are queued on the WireLine. Deliver writes whatever is due and
 * arms Wake for the next due time.
 */
#include "app/InProcessRadio.h"

#include <QFile>
#include <QSocketNotifier>
#include <algorithm>

#include "display/ChannelList.h"
#include "codec/ConfigFile.h"
#include "codec/ImageCodec.h"
#include "codec/NewConfig.h"

namespace vrt {

namespace {

using Clock = sim::WireLine::Clock;

// On a packing failure its message goes into error and nothing is returned.
std::optional<sim::Memory> PackedMemory(Document& doc, QString& error) {
    ClearImage(doc.RadioImage);
    if (const Status packed = PackImage(doc); !packed) {
        error = QString::fromStdString(packed.Message());
        return std::nullopt;
    }
    sim::Memory memory;
    std::copy(doc.RadioImage.begin(), doc.RadioImage.end(), memory.begin());
    return memory;
}

}  // namespace

InProcessRadio::InProcessRadio(bool paced, QObject* parent)
    : QObject(parent),
      Paced(paced),
      Line(paced ? sim::WireLine::ByteTime9600 : sim::WireLine::Duration::zero()) {
    Wake.setSingleShot(true);
    Wake.setTimerType(Qt::PreciseTimer);
    connect(&Wake, &QTimer::timeout, this, &InProcessRadio::Deliver);
}

InProcessRadio::~InProcessRadio() = default;

sim::Memory InProcessRadio::DemoMemory() {
    Document doc;
    InitNewConfig(doc);
    for (const auto& [no, rx] : {std::pair{1, "435.02500"}, {2, "435.05000"}, {3, "436.12500"}, {4, "462.56250"}})
        (void)AddChannel(doc, ChannelNo(no), rx);
    QString error;
    if (auto memory = PackedMemory(doc, error)) return *memory;
    sim::Memory blank;
    blank.fill(0xFF);
    return blank;
}

bool InProcessRadio::Start(const QString& imageFile, QString& error) {
    if (imageFile.isEmpty()) {
        Model.MemoryBytes() = DemoMemory();
    } else {
        QFile file(imageFile);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot open '%1': %2").arg(imageFile, file.errorString());
            return false;
        }
        const QByteArray bytes = file.readAll();
        // Exactly MemorySize bytes are taken as a raw image; any other size is read as a
        // configuration file.
        if (bytes.size() == static_cast<qsizetype>(sim::MemorySize)) {
            std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(Model.MemoryBytes().data()));
        } else {
            // A configuration file: the memory a write of it would leave.
            Document doc;
            if (const Status loaded = LoadConfigFile(doc, imageFile.toStdString()); !loaded) {
                error = QString::fromStdString(loaded.Message());
                return false;
            }
            const auto memory = PackedMemory(doc, error);
            if (!memory) return false;
            Model.MemoryBytes() = *memory;
        }
    }
    std::string why;
    if (!Pty.Open(why)) {
        error = QString::fromStdString(why);
        return false;
    }
    Notifier = std::make_unique<QSocketNotifier>(Pty.MasterFd(), QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &InProcessRadio::OnReadable);
    return true;
}

sim::RadioLineup& InProcessRadio::PlayRadios(int count) {
    // Each call replaces the previous lineup, built from the model's identity, memory and faults
    // as they stand now.
    Row = std::make_unique<sim::RadioLineup>(count, Model.Identity(), Model.MemoryBytes(), Model.Faults);
    return *Row;
}

QString InProcessRadio::PortPath() const { return QString::fromStdString(Pty.SlavePath()); }

void InProcessRadio::OnReadable() {
    const auto incoming = Pty.ReadAvailable();
    if (incoming.empty()) return;
    const auto now = Clock::now();
    const auto heard = Line.Incoming(now, incoming.size());
    // Once PlayRadios has run, all traffic goes to the lineup instead of the single model.
    const auto reply = Row ? Row->Receive(incoming) : Model.Receive(incoming);
    if (!reply.empty())
        Line.Outgoing(heard + std::chrono::milliseconds(Model.Faults.ReplyDelayMs), reply);
    // Called at once so replies already due, as on an unpaced line, leave without waiting for the
    // timer.
    Deliver();
}

void InProcessRadio::Deliver() {
    const auto due = Line.TakeDue(Clock::now());
    if (!due.empty()) Pty.Write(due.data(), due.size());
    if (const auto next = Line.NextWake()) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now());
        // A due time already past gives a negative wait, clamped to 0; restarting the single-shot
        // timer keeps just one wake pending.
        Wake.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
    }
}

}  // namespace vrt
