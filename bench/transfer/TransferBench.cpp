// A read and a write of a radio with vrt5810-cli against the paced
// vrt5810-sim (9600 baud 8N1), each as a whole process, as a user runs it.
// Prints, per run and as the median of the runs:
//   wall / wire: the process's wall time over the wire time of the bytes
//                exchanged, wire = bytes x 10 / 9600 with the bytes of both
//                directions counted, since a request and its reply never
//                overlap and so share one timeline (bytes from the trace);
//   cpu / wall:  user + system time of the CLI process over its wall time.
// Targets: wall/wire <= 1.05, cpu/wall <= 0.02. The load average is printed
// too: on a busy machine every exchange waits for the scheduler twice (the
// radio's reply, the program's next command), and with some fifty exchanges
// that shows in the wall time. --realtime runs the programs under SCHED_FIFO
// (needs the right to) to measure what is theirs on a machine others load.
//   bench_transfer [RUNS] [--realtime]
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double Wall = 0, Cpu = 0, Wire = 0;
    long Bytes = 0;
    double WallOverWire() const { return Wall / Wire; }
    double CpuOverWall() const { return Cpu / Wall; }
};

struct Sim {
    pid_t Pid = -1;
    std::string Path;
};

Sim StartSim(const std::string& temp) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string image = temp + "/sim.img";
    std::vector<std::string> args{VRT_SIM_PATH, "--save", image};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Sim sim;
    if (posix_spawn(&sim.Pid, VRT_SIM_PATH, &actions, nullptr, argv.data(), environ) != 0) return {};
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    if (line.rfind("PTY ", 0) == 0) sim.Path = line.substr(4);
    return sim;
}

// Bytes of both directions in a trace written by vrt5810-cli --trace.
long TraceBytes(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    long bytes = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string seconds, direction, hex;
        words >> seconds >> direction;
        if (direction != "PC>RADIO" && direction != "RADIO>PC") continue;
        while (words >> hex) ++bytes;
    }
    return bytes;
}

bool RunCli(std::vector<std::string> args, const std::string& trace, Figures& figures) {
    args.insert(args.begin(), VRT_CLI_PATH);
    args.push_back("--trace");
    args.push_back(trace);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, VRT_CLI_PATH, &actions, nullptr, argv.data(), environ) != 0) return false;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    figures.Wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.Cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                  usage.ru_stime.tv_usec / 1e6;
    figures.Bytes = TraceBytes(trace);
    figures.Wire = figures.Bytes * 10.0 / 9600.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && figures.Bytes > 0;
}

void Print(const char* what, const Figures& f) {
    std::printf("%-14s bytes %5ld  wire %.3f s  wall %.3f s  cpu %.4f s  wall/wire %.3f  cpu/wall %.4f\n", what,
                f.Bytes, f.Wire, f.Wall, f.Cpu, f.WallOverWire(), f.CpuOverWall());
}

Figures Median(std::vector<Figures> runs) {
    auto mid = [&](auto key) {
        std::vector<double> v;
        for (const auto& r : runs) v.push_back(key(r));
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    Figures m = runs.front();
    m.Wall = mid([](const Figures& f) { return f.Wall; });
    m.Cpu = mid([](const Figures& f) { return f.Cpu; });
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    bool realtime = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--realtime") realtime = true;
        else runs = std::max(1, std::atoi(argv[i]));
    }
    if (realtime) {
        // Inherited by the sim and the CLI started below.
        sched_param param{};
        param.sched_priority = 10;
        if (::sched_setscheduler(0, SCHED_FIFO, &param) != 0) {
            std::perror("bench_transfer: SCHED_FIFO");
            return 1;
        }
    }
    char pattern[] = "/tmp/bench_transfer_XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (!dir) return 1;
    const std::string temp = dir;
    // The settings file of these runs stays in the temporary folder.
    ::setenv("XDG_CONFIG_HOME", temp.c_str(), 1);

    Sim sim = StartSim(temp);
    if (sim.Path.empty()) {
        std::fprintf(stderr, "bench_transfer: vrt5810-sim did not start\n");
        return 1;
    }
    double load[3] = {};
    ::getloadavg(load, 3);
    std::printf("vrt5810-cli against the paced vrt5810-sim on %s; load average %.2f; %d runs each; %s\n",
                sim.Path.c_str(), load[0], runs, realtime ? "SCHED_FIFO" : "normal scheduling");

    const std::string dat = temp + "/radio.dat";
    const std::string trace = temp + "/trace.txt";
    bool ok = true;
    for (const char* op : {"read", "write"}) {
        std::vector<Figures> all;
        for (int i = 0; i < runs && ok; ++i) {
            Figures f;
            const std::vector<std::string> args =
                std::string(op) == "read" ? std::vector<std::string>{"read", "--port", sim.Path, "-o", dat}
                                          : std::vector<std::string>{"write", "--port", sim.Path, dat};
            ok = RunCli(args, trace, f);
            if (ok) {
                all.push_back(f);
                Print((std::string(op) + " run " + std::to_string(i + 1)).c_str(), f);
            }
        }
        if (!ok) {
            std::fprintf(stderr, "bench_transfer: vrt5810-cli %s failed\n", op);
            break;
        }
        Print((std::string(op) + " median").c_str(), Median(all));
    }
    ::kill(sim.Pid, SIGTERM);
    ::waitpid(sim.Pid, nullptr, 0);
    std::printf("targets: wall/wire <= 1.05, cpu/wall <= 0.02\n");
    return ok ? 0 : 1;
}
