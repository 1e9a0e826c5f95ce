// Measures programs from their start until their first window is mapped on the X display: the
// CPU time of all their threads and their peak resident memory at that moment; then, as the first
// frame is painted after the map, the same once the program has gone idle, with the CPU time
// from the map to idle and the wall time from the start to the end of its last work. The programs
// are started in turn, run after run, so that a change of the machine's load falls on all alike;
// each is killed once measured.
//
//     map_watch RUNS PROGRAM...      (DISPLAY names the display, best an empty Xvfb)

#include <X11/Xlib.h>

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double cpuMs = 0;
    double wallMs = 0;
    double peakMiB = 0;
    double idleCpuMs = 0;
    double idlePeakMiB = 0;
    double idleWallMs = 0;
};

// The run time of every thread of the process, from the scheduler's nanosecond counts.
double CpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double nanoseconds = 0;
            if (stat >> nanoseconds)
                total += nanoseconds / 1e6;
        }
        closedir(dir);
    }
    return total;
}

double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kib = 0;
            fields >> kib;
            return kib / 1024.0;
        }
    return 0;
}

bool Measure(Display* display, const char* program, Sample& sample) {
    const auto start = std::chrono::steady_clock::now();
    char* const argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s\n", program);
        return false;
    }
    bool mapped = false;
    while (!mapped) {
        XEvent event;
        XNextEvent(display, &event);
        mapped = event.type == MapNotify && !event.xmap.override_redirect;
    }
    sample.cpuMs = CpuMilliseconds(pid);
    sample.peakMiB = PeakMiB(pid);
    sample.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Idle: no thread ran for 50 ms on end, which a program painting its first frame never is.
    // Looked at every 2 ms, so that the end of the last work is known to within that.
    constexpr int PollMicroseconds = 2'000;
    constexpr int QuietPolls = 25;
    double last = sample.cpuMs;
    auto lastWork = std::chrono::steady_clock::now();
    for (int quiet = 0, waited = 0; quiet < QuietPolls && waited < 1500; ++waited) {
        usleep(PollMicroseconds);
        const double now = CpuMilliseconds(pid);
        if (now - last < 0.01) {
            ++quiet;
        } else {
            quiet = 0;
            lastWork = std::chrono::steady_clock::now();
        }
        last = now;
    }
    sample.idleCpuMs = last;
    sample.idleWallMs = std::chrono::duration<double, std::milli>(lastWork - start).count();
    sample.idlePeakMiB = PeakMiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Let the display forget the window before the next program starts.
    XSync(display, True);
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: map_watch RUNS PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || runs < 1) {
        std::fputs("map_watch: no display, or no runs\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const int programs = argc - 2;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs; ++p) {
            Sample sample;
            if (!Measure(display, argv[2 + p], sample))
                return 1;
            samples[static_cast<std::size_t>(p)].push_back(sample);
        }

    std::printf("%-36s %8s %8s %9s   %13s %14s %17s %14s   (medians of %d runs)\n", "program", "cpu ms",
                "wall ms", "peak MiB", "idle: cpu ms", "idle: peak MiB", "map to idle: cpu", "idle: wall ms",
                runs);
    for (int p = 0; p < programs; ++p) {
        std::vector<double> cpu, wall, peak, idleCpu, idlePeak, afterMapCpu, idleWall;
        for (const Sample& s : samples[static_cast<std::size_t>(p)]) {
            cpu.push_back(s.cpuMs);
            wall.push_back(s.wallMs);
            peak.push_back(s.peakMiB);
            idleCpu.push_back(s.idleCpuMs);
            idlePeak.push_back(s.idlePeakMiB);
            afterMapCpu.push_back(s.idleCpuMs - s.cpuMs);
            idleWall.push_back(s.idleWallMs);
        }
        std::printf("%-36s %8.1f %8.1f %9.1f   %13.1f %14.1f %17.1f %14.1f\n", argv[2 + p], Median(cpu),
                    Median(wall), Median(peak), Median(idleCpu), Median(idlePeak), Median(afterMapCpu),
                    Median(idleWall));
    }
    XCloseDisplay(display);
    return 0;
}
