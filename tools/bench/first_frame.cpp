// Watches a program from outside: how long from its start until its window
// shows a painted frame on the X display, and how much memory it has taken
// at its peak a moment later. The program gets no option, no variable and no
// hook; everything is read from the X server and from /proc.
//
// Usage: first-frame [--shot FILE.ppm] TITLE SETTLE_MS PROGRAM [ARGS...]
// Prints one line of key=value pairs:
//   mapped_ms      start to the window of that title being viewable
//   frame_ms       start to the first look at that window that finds pixels
//                  of its own. The display's root must be one plain colour
//                  (Xvfb -br): a Qt window has no background of its own, so
//                  until it paints, it shows the root's colour through it.
//                  The first frame found is then grabbed whole and must not
//                  be all one colour (a warning otherwise).
//   resolution_ms  how late frame_ms may be: the span from the start of the
//                  last look that was still blank to the end of the first
//                  one that was not
//   hwm_kib        VmHWM (peak resident set) SETTLE_MS after the frame
//   rss_kib        VmRSS at the same moment
//   idle_cpu_ms    CPU time of all its threads in the second after that,
//                  when it has nothing to do
//   idle_wakeups   context switches of all its threads in that second: a
//                  running 100 ms timer alone would make about ten
//   cpu_ms         user + system CPU time of the whole run, both seconds
//                  included
// The program is then ended with SIGTERM (SIGKILL if it lingers), so it
// writes nothing on the way out.
//
// Looks only at top-level windows, which is all there is without a window
// manager; under a reparenting window manager it would need to look deeper.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr long kPollNs = 1'000'000;  // 1 ms between looks at the display
constexpr double kGiveUpMs = 30'000;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void Pause(long ns) {
    const timespec ts{0, ns};
    nanosleep(&ts, nullptr);
}

// Windows come and go under us; a failed request only means "not yet".
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool HasTitle(Display* display, Window window, const std::string& title) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Qt writes WM_NAME as UTF8_STRING, which XFetchName refuses; take the bytes.
    if (XGetWindowProperty(display, window, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success) {
        return false;
    }
    const bool same = data != nullptr && format == 8 && title == std::string(reinterpret_cast<char*>(data), count);
    if (data != nullptr) XFree(data);
    return same;
}

bool Viewable(Display* display, Window window, XWindowAttributes& attributes) {
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

std::optional<Window> FindViewable(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (HasTitle(display, children[i], title) && Viewable(display, children[i], attributes)) found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

int Shift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

bool AllOneColour(XImage* image) {
    const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
    const unsigned long first = XGetPixel(image, 0, 0) & mask;
    if (image->bits_per_pixel == 32) {
        for (int y = 0; y < image->height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x) {
                if ((row[x] & mask) != first) return false;
            }
        }
        return true;
    }
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if ((XGetPixel(image, x, y) & mask) != first) return false;
        }
    }
    return true;
}

unsigned long RootColour(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, attributes.width - 1, attributes.height - 1, 1, 1, AllPlanes, ZPixmap);
    const unsigned long colour = XGetPixel(image, 0, 0) & (image->red_mask | image->green_mask | image->blue_mask);
    XDestroyImage(image);
    return colour;
}

// True while every pixel of a few rows spread over the window is the root's
// colour, that is while the window shows nothing of its own.
bool ShowsOnly(Display* display, Window window, const XWindowAttributes& attributes, unsigned long colour) {
    constexpr int kRows = 8;
    for (int i = 0; i < kRows; ++i) {
        const int y = attributes.height * (2 * i + 1) / (2 * kRows);
        XImage* row = XGetImage(display, window, 0, y, static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap);
        if (row == nullptr) return true;  // unmapped meanwhile: nothing shown
        const unsigned long mask = row->red_mask | row->green_mask | row->blue_mask;
        bool plain = true;
        for (int x = 0; x < row->width && plain; ++x) plain = (XGetPixel(row, x, 0) & mask) == colour;
        XDestroyImage(row);
        if (!plain) return false;
    }
    return true;
}

void WritePpm(XImage* image, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (unsigned long mask : masks) {
                const unsigned long top = mask >> Shift(mask);
                const unsigned long value = (pixel & mask) >> Shift(mask);
                std::fputc(static_cast<int>(top == 0 ? 0 : value * 255 / top), file);
            }
        }
    }
    std::fclose(file);
}

long StatusKib(pid_t pid, const char* key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':') {
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
        }
    }
    return -1;
}

// CPU time and wakeups of all the program's threads so far.
struct Activity {
    double cpuMs = 0;
    long switches = 0;
};

Activity ReadActivity(pid_t pid) {
    Activity total;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return total;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        double ns = 0;
        if (schedstat >> ns) total.cpuMs += ns / 1e6;
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                total.switches += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
            }
        }
    }
    closedir(dir);
    return total;
}

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// SIGTERM, then SIGKILL after 2 s; returns the child's CPU time in ms.
double End(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    const double deadline = NowMs() + 2000;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (NowMs() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        Pause(kPollNs);
    }
    auto ms = [](timeval tv) { return static_cast<double>(tv.tv_sec) * 1e3 + static_cast<double>(tv.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int Usage() {
    std::fputs("usage: first-frame [--shot FILE.ppm] TITLE SETTLE_MS PROGRAM [ARGS...]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    const char* shot = nullptr;
    if (next + 1 < argc && std::strcmp(argv[next], "--shot") == 0) {
        shot = argv[next + 1];
        next += 2;
    }
    if (argc - next < 3) return Usage();
    const std::string title = argv[next];
    const long settleMs = std::strtol(argv[next + 1], nullptr, 10);
    char** program = argv + next + 2;

    // Connect before the clock starts: the program is timed, not the watcher.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("first-frame: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    if (FindViewable(display, title)) {
        std::fprintf(stderr, "first-frame: a window \"%s\" is already on the display\n", title.c_str());
        return 1;
    }

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        std::_Exit(127);
    }

    // Once Exited has said yes the child is reaped and must not be signalled.
    auto failed = [&](const char* what, bool running) {
        std::fprintf(stderr, "first-frame: %s\n", what);
        if (running) End(pid);
        return 1;
    };

    std::optional<Window> window;
    while (!(window = FindViewable(display, title))) {
        if (Exited(pid)) return failed("the program ended before its window appeared", false);
        if (NowMs() - start > kGiveUpMs) return failed("no window appeared", true);
        Pause(kPollNs);
    }
    const double mapped = NowMs();

    // A few full-width rows are enough to see the first frame (Qt flushes the
    // whole window at once) and cost a fraction of a millisecond each, where
    // a grab of the whole window takes 15 ms or more on a busy server.
    const unsigned long rootColour = RootColour(display);
    double frame = 0;
    double lastBlankStart = mapped;
    XWindowAttributes attributes{};
    for (;;) {
        const double grabStart = NowMs();
        if (Viewable(display, *window, attributes) && !ShowsOnly(display, *window, attributes, rootColour)) {
            frame = NowMs();
            break;
        }
        lastBlankStart = grabStart;
        if (Exited(pid)) return failed("the program ended before it painted", false);
        if (NowMs() - start > kGiveUpMs) return failed("the window stayed blank", true);
        Pause(kPollNs);
    }
    // The whole frame, to check it is a picture and not a plain fill.
    XImage* image = XGetImage(display, *window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr || AllOneColour(image)) {
        std::fputs("first-frame: warning: the first frame is one plain colour\n", stderr);
    }
    if (image != nullptr && shot != nullptr) WritePpm(image, shot);
    if (image != nullptr) XDestroyImage(image);

    const double settleEnd = NowMs() + static_cast<double>(settleMs);
    while (NowMs() < settleEnd) {
        if (Exited(pid)) return failed("the program ended after its first frame", false);
        Pause(10 * kPollNs);
    }
    const long hwm = StatusKib(pid, "VmHWM");
    const long rss = StatusKib(pid, "VmRSS");

    // A second with nothing to do: a program with no timer running neither
    // wakes up nor spends CPU time.
    const Activity idleStart = ReadActivity(pid);
    const double idleEnd = NowMs() + 1000;
    while (NowMs() < idleEnd) {
        if (Exited(pid)) return failed("the program ended while idle", false);
        Pause(10 * kPollNs);
    }
    const Activity idleStop = ReadActivity(pid);
    const double cpu = End(pid);
    XCloseDisplay(display);

    std::printf(
        "mapped_ms=%.1f frame_ms=%.1f resolution_ms=%.1f hwm_kib=%ld rss_kib=%ld cpu_ms=%.1f idle_cpu_ms=%.2f "
        "idle_wakeups=%ld\n",
        mapped - start, frame - start, frame - lastBlankStart, hwm, rss, cpu, idleStop.cpuMs - idleStart.cpuMs,
        idleStop.switches - idleStart.switches);
    return 0;
}
