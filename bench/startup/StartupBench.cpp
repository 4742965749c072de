// Start-up time of vrt5810: from starting the process to its main window
// shown (--no-splash), against a bare QApplication showing an empty
// QMainWindow, both measured in the same run as child processes of this one.
// Prints the medians and their ratio.
//
//   startup_bench [ROUNDS]        (default 15; uses QT_QPA_PLATFORM as set)
// "Shown" is the first paint of the exposed window. A first start without
// mysetup.ini is measured (the port panel then lists the system's ports,
// after the first paint).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/Application.h"

namespace {

// Prints SHOWN as soon as the window is on the screen (exposed) and has
// painted itself once, then quits.
class ShownReporter : public QObject {
public:
    explicit ShownReporter(QWidget* window) : Window(window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // The paint of the window itself comes with its first frame.
        if (event->type() == QEvent::Paint && !Done && Window->windowHandle() &&
            Window->windowHandle()->isExposed()) {
            Done = true;
            std::fputs("SHOWN\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* Window;
    bool Done = false;
};

int RunBare(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(967, 700);
    window.show();
    ShownReporter reporter(&window);
    return QApplication::exec();
}

// For reading the figure: the bare window with one line of text pays the
// font set-up that any window with text pays.
int RunLabel(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(967, 700);
    window.setCentralWidget(new QLabel(QStringLiteral("VRT5810"), &window));
    window.show();
    ShownReporter reporter(&window);
    return QApplication::exec();
}

int RunApp(int argc, char** argv) {
    std::vector<char*> args{argv[0], const_cast<char*>("--no-splash")};
    int count = static_cast<int>(args.size());
    (void)argc;
    ShownReporter* reporter = nullptr;
    const int result = vrt::RunApplication(count, args.data(), [&](QWidget* main) { reporter = new ShownReporter(main); });
    delete reporter;
    return result;
}

double TimeChild(const QString& self, const char* mode) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(self, {QString::fromLatin1(mode)});
    QByteArray out;
    while (!out.contains("SHOWN")) {
        if (!child.waitForReadyRead(30000)) {
            std::fprintf(stderr, "startup_bench: %s did not show its window\n", mode);
            return -1;
        }
        out += child.readAllStandardOutput();
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0) return RunBare(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-app") == 0) return RunApp(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-label") == 0) return RunLabel(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QCoreApplication driver(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> bare, app, label;
    // Alternate, after one warm-up of each, so both see the same caches.
    TimeChild(self, "--child-bare");
    TimeChild(self, "--child-app");
    for (int i = 0; i < rounds; ++i) {
        const double b = TimeChild(self, "--child-bare");
        const double a = TimeChild(self, "--child-app");
        const double l = TimeChild(self, "--child-label");
        if (b < 0 || a < 0 || l < 0) return 1;
        bare.push_back(b);
        app.push_back(a);
        label.push_back(l);
    }
    const double bareMs = Median(bare), appMs = Median(app);
    std::printf("bare QMainWindow shown: %.1f ms (median of %d)\n", bareMs, rounds);
    std::printf("vrt5810 main window shown: %.1f ms (median of %d)\n", appMs, rounds);
    std::printf("(the bare window with one label: %.1f ms, ratio %.2f)\n", Median(label), Median(label) / bareMs);
    std::printf("ratio: %.2f\n", appMs / bareMs);
    return 0;
}
