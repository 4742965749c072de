/*
 * Runs LinkRunner's port search on a single port inside a local QEventLoop and turns the outcome
 * into a doctor probe. The Finished handler stores the result and stops the loop. The done flag
 * covers a session that finishes inside Start, before the loop runs.
 */
#include "serial/RadioProbe.h"

#include <QEventLoop>

#include "serial/LinkRunner.h"
#include "serial/SerialPortOpen.h"
#include "serial/SystemInspect.h"
#include "texts/Texts.h"

namespace vrt {

doctor::Probe ProbeForRadio(const std::string& port) {
    link::LinkRequest request;
    request.Operation = link::LinkOperation::PortSearch;
    request.SearchPorts = {port};
    request.Port.ComPort = port;

    LinkRunner runner;
    QEventLoop loop;
    link::Finished finished;
    bool done = false;
    // A check asks nothing: no retries, no confirmation.
    QObject::connect(&runner, &LinkRunner::AskUser, &runner, [&runner](link::AskKind) { runner.Answer(false); },
                     Qt::QueuedConnection);
    QObject::connect(&runner, &LinkRunner::Finished, &loop, [&](const link::Finished& f) {
        finished = f;
        done = true;
        loop.quit();
    });
    runner.Start(request);
    // A quit issued before exec is lost, so without this check exec would start after the session
    // had already ended and never return.
    if (!done) loop.exec();

    doctor::Probe probe;
    probe.Answered = finished.Ok;
    if (finished.Ok) {
        probe.Handshaking = runner.Engine().Port().Handshaking;
        probe.StopBits = runner.Engine().Port().StopBit;
    } else if (finished.Reason == link::FailReason::PortNotOpened ||
               finished.Reason == link::FailReason::NoPortToSearch) {
        // Only a port that could not be opened, or no port to search, gets a reason; a silent
        // radio leaves Error empty with Answered false. The fallback covers a result whose failure
        // is None, for which PortFailureText gives an empty text.
        probe.Error = PortFailureText(runner.LastPortFailure(), QString::fromStdString(port), runner.LastPortTried(),
                                      English)
                          .toStdString();
        if (probe.Error.empty()) probe.Error = "the port cannot be opened";
    }
    return probe;
}

doctor::SystemState CheckConnection(const std::optional<std::string>& port) {
    doctor::SystemState state = doctor::InspectSystem(port);
    if (port && !doctor::Blocks(doctor::Diagnose(state))) state.RadioProbe = ProbeForRadio(*port);
    return state;
}

}  // namespace vrt
