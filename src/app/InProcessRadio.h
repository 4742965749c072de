#pragma once
// A virtual radio inside this process, answering on a pseudo-terminal from
// the event loop: the program talks to it through its port exactly as to a
// radio behind a cable (QSerialPort, 9600 baud pacing and all).
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "sim/PtyServer.h"
#include "sim/RadioLineup.h"
#include "sim/VirtualRadio.h"
#include "sim/WireLine.h"

class QSocketNotifier;

namespace vrt {

class InProcessRadio : public QObject {
    Q_OBJECT
public:
    // paced: replies leave at 9600 baud; otherwise at once.
    explicit InProcessRadio(bool paced = true, QObject* parent = nullptr);
    ~InProcessRadio() override;

    // Opens the pseudo-terminal. The memory comes from imageFile when given:
    // a 1024-byte memory image, or a configuration file (.dat) packed as a
    // write would; otherwise a radio with a few channels programmed.
    bool Start(const QString& imageFile, QString& error);
    QString PortPath() const;

    sim::VirtualRadio& Radio() { return Model; }
    // From now on count radios answer one after another, as for a group
    // write, each starting as Radio() is now.
    sim::RadioLineup& PlayRadios(int count);

    // A radio holding a new configuration with four channels.
    static sim::Memory DemoMemory();

private:
    void OnReadable();
    void Deliver();

    bool Paced;
    sim::PtyServer Pty;
    sim::VirtualRadio Model;
    std::unique_ptr<sim::RadioLineup> Row;
    sim::WireLine Line;
    std::unique_ptr<QSocketNotifier> Notifier;
    QTimer Wake;
};

}  // namespace vrt
