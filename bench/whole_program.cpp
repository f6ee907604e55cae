/*
 * Measures whole programs as separate processes, by what they show on the screen and what the
 * system records about them. Constructing a Program starts one and waits for its first pixels, its
 * methods then sample it, and its destructor ends it. Runs must follow one another, because they
 * all watch the same pixel.
 */
#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// A running program, watched from outside.
class Program {
public:
    // Returns when the program has painted the middle of the screen.
    explicit Program(const char* path) {
        // Taken before the start, so that any difference means something was painted. A program
        // whose middle pixel matches what was there before runs into the deadline.
        const QImage empty = MiddleOfScreen();
        process_.start(path, {});
        for (const QDeadlineTimer deadline(10s); MiddleOfScreen() == empty;) {
            if (deadline.hasExpired()) {
                throw std::runtime_error(std::string(path) + " showed nothing");
            }
            std::this_thread::sleep_for(250us);
        }
    }

    ~Program() {
        process_.terminate();
        process_.waitForFinished();
        // Otherwise the next Program could take its empty picture with this window still in it.
        std::this_thread::sleep_for(200ms);  // for the window to leave the screen
    }

    double ResidentMiB() const {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        status.open(QIODevice::ReadOnly);
        // Takes the text between the label and the unit: 51200 kB gives 50 MiB.
        return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    double PercentOfACore() const {
        clockid_t allThreads{};
        clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &allThreads);
        const auto used = [allThreads] {
            timespec time{};
            clock_gettime(allThreads, &time);
            return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
        };
        const Seconds before = used();
        std::this_thread::sleep_for(3s);
        // 1.5 s of processor time within the 3 s gives 50. Several busy threads can exceed 100.
        return 100 * ((used() - before) / 3s);
    }

private:
    static QImage MiddleOfScreen() {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPoint middle = screen->geometry().center();
        return screen->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
    }

    QProcess process_;
};

void Act(const QString& input) {
    // Splits at every space, so no single argument can contain one.
    QProcess::execute("xdotool", input.split(' '));
    std::this_thread::sleep_for(1s);
}

// Goal: time and memory within 1.25 times those of the bare window.
void StartToFirstPixels(benchmark::State& run, const char* path) {
    while (run.KeepRunning()) {
        const auto start = std::chrono::steady_clock::now();
        const Program program(path);
        // The clock stops as soon as the constructor returns, so the pause, the memory reading and
        // the shutdown are not counted.
        run.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(300ms);
        run.counters["MiB"] = program.ResidentMiB();
    }
}
BENCHMARK_CAPTURE(StartToFirstPixels, bare_window, BARE_WINDOW)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(25);
BENCHMARK_CAPTURE(StartToFirstPixels, pellaro, PELLARO)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25);

// Goal: at most 10 % of a core for the movie, and none while waiting for the player.
void EachWindowLeftAlone(benchmark::State& run) {
    while (run.KeepRunning()) {
        const Program program(PELLARO);
        const auto measure = [&](const std::string& window) {
            run.counters[window + "_cpu%"] = program.PercentOfACore();
            run.counters[window + "_MiB"] = program.ResidentMiB();
        };
        // The order matters: each Act leads to the window that the next measurement is named
        // after, and leaves it a second to open.
        measure("splash");
        Act("mousemove 368 500 click 1");
        measure("name");
        Act("key A Return");
        measure("quiz");
    }
}
BENCHMARK(EachWindowLeftAlone)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
