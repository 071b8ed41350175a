// Starts the drill and a bare Qt window with the same controls in turn on an X display, with no
// platform theme and with the GTK theme, and times each from launch until its screen pixels show
// the question and answer (and, for the drill, its pictures). Qt maps a window before it has
// loaded a font, so a mapped window is not yet a usable one. Once the program is idle it reads
// its resident memory and the CPU it uses while nothing happens, then closes its window.
//
// Usage: window-startup-probe --drill PATH --bare PATH [--runs N] [--warmup N]
//                             [--settle-ms MS] [--idle-ms MS]
// Prints one line per launch on stderr and the summary table on stdout.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "launched_program.h"
#include "layout.h"
#include "process_stats.h"
#include "window_watch.h"

namespace kalvenor::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Microseconds = std::chrono::duration<double, std::micro>;

// Sleep between checks for the window and its pixels, which also bounds how far launchMs can run
// past the moment of drawing.
constexpr auto kPollInterval = std::chrono::milliseconds(1);
// Applies twice per launch: from launch until drawn, and separately for the program to end after
// being asked to close.
constexpr auto kPatience = std::chrono::milliseconds(20000);
constexpr double kTargetRatio = 1.10;

struct Options {
    std::string drillPath;
    std::string barePath;
    // Kept rounds per program and setting; warm-up rounds are measured the same way but dropped.
    int runs = 20;
    int warmup = 1;
    // Wait after drawing before the first CPU and memory sample, so start-up work falls into CPU
    // to idle rather than idle CPU.
    std::chrono::milliseconds settle{1500};
    // Span between the two CPU samples that idle CPU and idle wake-ups are measured over.
    std::chrono::milliseconds idle{2000};
};

// No platform theme, and the GTK theme that Qt loads on GNOME-family desktops.
struct Setting {
    const char* name;
    const char* theme;
};
// Results are indexed in this order; PrintVerdicts relies on plain being 0 and gtk3 being 1.
constexpr std::array<Setting, 2> kSettings{{{"plain", nullptr}, {"gtk3", "gtk3"}}};

struct Program {
    const char* name;
    std::string path;
    // Only when true does a launch also wait for the red title and footer.
    bool showsPictures;
};

// One launch's measurements; every number is a double so SpreadOf can reach any of them through
// one member pointer type.
struct Run {
    double launchMs;
    double residentMiB;
    double startCpuMs;
    // idleCpuUs and idleWakeUps are differences between two samples taken options.idle apart.
    double idleCpuUs;
    double idleWakeUps;
    std::string theme;
};

bool IsYellow(Rgb pixel) {
    return pixel.red > 200 && pixel.green > 200 && pixel.blue < 80;
}
// E.g. (90, 90, 90) sums to 270, under 288, so it is dark; (100, 100, 100) sums to 300 and is not.
bool IsDark(Rgb pixel) {
    return pixel.red + pixel.green + pixel.blue < 3 * 96;
}
bool IsRed(Rgb pixel) {
    return pixel.red > 180 && pixel.green < 90 && pixel.blue < 90;
}

// Fraction of pixels passing test; an empty vector, which Pixels returns while the area cannot be
// read, gives 0 so every check fails instead of dividing by zero.
double Share(const std::vector<Rgb>& pixels, bool (*test)(Rgb)) {
    if (pixels.empty()) {
        return 0;
    }
    return double(std::count_if(pixels.begin(), pixels.end(), test)) / double(pixels.size());
}

bool ShowsText(WindowWatch& watch, xcb_window_t window, const QRect& label) {
    const auto pixels = watch.Pixels(window, label);
    // More than half yellow shows the label's background, and more than 1% dark shows glyphs on
    // it, so a yellow label with no text yet fails.
    return Share(pixels, IsYellow) > 0.5 && Share(pixels, IsDark) > 0.01;
}

bool ShowsPicture(WindowWatch& watch, xcb_window_t window, const QRect& picture) {
    return Share(watch.Pixels(window, picture), IsRed) > 0.5;
}

// && short-circuits, so the pictures are read back only after both labels show text, and never for
// a program without pictures.
bool LooksDrawn(WindowWatch& watch, xcb_window_t window, const Program& program) {
    return ShowsText(watch, window, layout::kQuestion) &&
           ShowsText(watch, window, layout::kAnswer) &&
           (!program.showsPictures || (ShowsPicture(watch, window, layout::kTitle) &&
                                       ShowsPicture(watch, window, layout::kFooter)));
}

// Throws if the program has already exited or the shared deadline has passed; step names the stage
// in the message.
void CheckStillComing(LaunchedProgram& launched, const Program& program, Clock::time_point deadline,
                      const char* step) {
    if (launched.HasEnded()) {
        throw std::runtime_error(std::string(program.name) + " ended before it could " + step);
    }
    if (Clock::now() > deadline) {
        throw std::runtime_error(std::string(program.name) + " did not " + step + " in time");
    }
}

Run MeasureOnce(WindowWatch& watch, const Program& program, const Setting& setting,
                const Options& options) {
    // Empties the queue so the loop below sees only events sent after this point.
    watch.DiscardEvents();
    // The clock starts before fork, so launchMs includes starting the process itself.
    const auto start = Clock::now();
    const auto deadline = start + kPatience;
    LaunchedProgram launched(program.path, setting.theme);

    std::optional<xcb_window_t> window;
    // Queued events are drained first and only then does the loop wait, so a map already queued is
    // taken without a wait.
    while (!(window = watch.TakeMappedWindow(launched.pid()))) {
        CheckStillComing(launched, program, deadline, "show its window");
        watch.WaitForEvents(kPollInterval);
    }
    // No event this connection selected reports drawing, so the pixels are read back after each
    // sleep.
    while (!LooksDrawn(watch, *window, program)) {
        CheckStillComing(launched, program, deadline, "draw its texts");
        std::this_thread::sleep_for(kPollInterval);
    }
    Run run{};
    // Taken after the pixel check passes, so it can exceed the moment of drawing by up to one poll
    // interval plus one readback.
    run.launchMs = Milliseconds(Clock::now() - start).count();

    // CPU is first sampled only after settle, so the idle span starts once start-up work is over.
    std::this_thread::sleep_for(options.settle);
    const CpuUse settled = CpuUseOf(launched.pid());
    // KiB to MiB, e.g. 51200 KiB is 50.00 MiB.
    run.residentMiB = double(ResidentKiB(launched.pid())) / 1024;
    run.theme = LoadedPlatformTheme(launched.pid());
    std::this_thread::sleep_for(options.idle);
    const CpuUse idle = CpuUseOf(launched.pid());
    // The total since the process began, up to the first sample.
    run.startCpuMs = Milliseconds(settled.time).count();
    run.idleCpuUs = Microseconds(idle.time - settled.time).count();
    // E.g. 10 wake-ups summed before the idle span and 14 after give 4.
    run.idleWakeUps = double(idle.wakeUps - settled.wakeUps);

    // The program ends through its own close handling; if it does not end in time, the throw
    // leaves killing it to the destructor.
    watch.AskToClose(*window);
    if (!launched.WaitForEnd(kPatience)) {
        throw std::runtime_error(std::string(program.name) + " did not end when asked to close");
    }
    return run;
}

struct Spread {
    double median;
    double low;
    double high;
};

// Copies one field from each run through the member pointer and sorts; runs must not be empty, as
// ParseOptions ensures with runs of at least 1. E.g. 3, 1, 4, 2 sorts to 1 2 3 4, middle is 2,
// median (2 + 3) / 2 = 2.5, range 1..4.
Spread SpreadOf(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(run.*field);
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

// Builds a pattern with the format three times, e.g. "%.1f" gives "%.1f [%.1f..%.1f]", then fills
// in median, low and high; output past 63 bytes is cut off.
std::string Format(const Spread& spread, const char* number) {
    const std::string pattern = std::string(number) + " [" + number + ".." + number + "]";
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), pattern.c_str(), spread.median, spread.low,
                  spread.high);
    return text.data();
}

// Pads to a width in characters, not bytes, so that "µs" lines up too.
std::string Cell(const std::string& text, long width) {
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), one per character: µs is
    // three bytes but two characters.
    const long characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    // At least one space always follows, so an overlong cell still stays apart from the next.
    return text + std::string(std::size_t(std::max(width - characters, 1L)), ' ');
}

void PrintRow(const std::vector<std::string>& cells) {
    // One width per header column; the last is 0, which Cell turns into a single trailing space.
    constexpr std::array<long, 8> kWidths = {8, 7, 13, 22, 22, 20, 14, 0};
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        row += Cell(cells[i], kWidths[i]);
    }
    std::printf("%s\n", row.c_str());
}

// results[setting][program]
using Results = std::array<std::array<std::vector<Run>, 2>, kSettings.size()>;

void PrintTable(const Results& results, const std::array<Program, 2>& programs,
                const Options& options) {
    std::printf("%d launches of each, after %d warm-up round(s); median [min..max]\n", options.runs,
                options.warmup);
    std::printf("idle CPU is over %.1f s, starting %.1f s after the window was drawn\n\n",
                double(options.idle.count()) / 1000, double(options.settle.count()) / 1000);
    PrintRow({"setting", "window", "theme", "launch to drawn ms", "resident MiB", "CPU to idle ms",
              "idle CPU µs", "idle wake-ups"});
    for (std::size_t s = 0; s < kSettings.size(); ++s) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto& runs = results[s][p];
            // The theme shown is that of the first kept run only.
            PrintRow({kSettings[s].name, programs[p].name, runs.front().theme,
                      Format(SpreadOf(runs, &Run::launchMs), "%.1f"),
                      Format(SpreadOf(runs, &Run::residentMiB), "%.2f"),
                      Format(SpreadOf(runs, &Run::startCpuMs), "%.1f"),
                      Format(SpreadOf(runs, &Run::idleCpuUs), "%.0f"),
                      Format(SpreadOf(runs, &Run::idleWakeUps), "%.0f")});
        }
    }
}

// E.g. 1.153 gives "1.153 missed by 0.053" and 1.080 gives "1.080 met".
std::string Verdict(double ratio) {
    std::array<char, 64> text{};
    if (ratio <= kTargetRatio) {
        std::snprintf(text.data(), text.size(), "%.3f met", ratio);
    } else {
        std::snprintf(text.data(), text.size(), "%.3f missed by %.3f", ratio, ratio - kTargetRatio);
    }
    return text.data();
}

// Medians rather than means, so one slow launch does not move the ratio.
void PrintRatio(const char* name, const std::vector<Run>& drill, const std::vector<Run>& bare) {
    const double launch =
        SpreadOf(drill, &Run::launchMs).median / SpreadOf(bare, &Run::launchMs).median;
    const double memory =
        SpreadOf(drill, &Run::residentMiB).median / SpreadOf(bare, &Run::residentMiB).median;
    std::printf("%s launch %s, memory %s\n", Cell(name, 26).c_str(), Verdict(launch).c_str(),
                Verdict(memory).c_str());
}

void PrintVerdicts(const Results& results) {
    constexpr std::size_t plain = 0;
    constexpr std::size_t gtk3 = 1;
    constexpr std::size_t drill = 0;
    constexpr std::size_t bare = 1;
    std::printf("\nratio of medians, target ≤ %.2f\n", kTargetRatio);
    PrintRatio("drill-plain / bare-plain", results[plain][drill], results[plain][bare]);
    PrintRatio("drill-gtk3  / bare-gtk3", results[gtk3][drill], results[gtk3][bare]);
    // Sets the themed drill against the unthemed bare window, so the cost of loading the theme
    // counts against the drill.
    PrintRatio("drill-gtk3  / bare-plain", results[gtk3][drill], results[plain][bare]);

    // The worst figure is the highest maximum across both settings, so the target is met only when
    // every kept drill launch used no CPU and had no wake-ups while idle.
    double mostCpu = 0;
    double mostWakeUps = 0;
    for (const auto& setting : results) {
        mostCpu = std::max(mostCpu, SpreadOf(setting[drill], &Run::idleCpuUs).high);
        mostWakeUps = std::max(mostWakeUps, SpreadOf(setting[drill], &Run::idleWakeUps).high);
    }
    std::printf("drill while idle, worst launch: %.0f µs CPU, %.0f wake-ups: %s\n", mostCpu,
                mostWakeUps, mostCpu == 0 && mostWakeUps == 0 ? "met, zero" : "missed, not zero");

    // Covers both programs' gtk3 launches and warns at most once, returning at the first launch
    // whose maps showed no theme plugin.
    for (const auto& runs : results[gtk3]) {
        for (const Run& run : runs) {
            if (run.theme == "none") {
                std::printf(
                    "warning: a gtk3 launch loaded no platform theme; is "
                    "qt6-gtk-platformtheme installed?\n");
                return;
            }
        }
    }
}

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    // Arguments are read in name-value pairs from argv[1]; a trailing name without a value ends
    // the loop and then fails the parity check below. std::stoi throws on a non-number, which main
    // reports.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--drill") {
            options.drillPath = value;
        } else if (name == "--bare") {
            options.barePath = value;
        } else if (name == "--runs") {
            options.runs = std::stoi(value);
        } else if (name == "--warmup") {
            options.warmup = std::stoi(value);
        } else if (name == "--settle-ms") {
            options.settle = std::chrono::milliseconds(std::stoi(value));
        } else if (name == "--idle-ms") {
            options.idle = std::chrono::milliseconds(std::stoi(value));
        } else {
            throw std::invalid_argument("unknown option " + name);
        }
    }
    // argc must be odd, that is, the arguments come in complete pairs.
    if (argc % 2 != 1 || options.drillPath.empty() || options.barePath.empty() ||
        options.runs < 1 || options.warmup < 0) {
        throw std::invalid_argument(
            "usage: window-startup-probe --drill PATH --bare PATH [--runs N] [--warmup N] "
            "[--settle-ms MS] [--idle-ms MS]");
    }
    return options;
}

int Main(int argc, char* argv[]) {
    const Options options = ParseOptions(argc, argv);
    const std::array<Program, 2> programs{{
        {"drill", options.drillPath, true},
        {"bare", options.barePath, false},
    }};
    WindowWatch watch;
    Results results;
    // Warm-up rounds are numbered negative, so round >= 0 marks the kept ones; e.g. warmup 1 and
    // runs 20 give rounds -1 through 19.
    for (int round = -options.warmup; round < options.runs; ++round) {
        for (std::size_t s = 0; s < kSettings.size(); ++s) {
            // Take turns at going first, so that neither always starts after the other.
            for (int turn = 0; turn < 2; ++turn) {
                // Adding warmup makes the sum start at 0, so the first program alternates each
                // round: round -1 drill first, round 0 bare first, and so on.
                const std::size_t p = std::size_t(turn + round + options.warmup) % 2;
                const Run run = MeasureOnce(watch, programs[p], kSettings[s], options);
                std::fprintf(stderr,
                             "%3d %-5s %-5s %7.1f ms %7.2f MiB  CPU to idle %6.1f ms  idle "
                             "%4.0f µs %2.0f wake-ups  %s\n",
                             round, kSettings[s].name, programs[p].name, run.launchMs,
                             run.residentMiB, run.startCpuMs, run.idleCpuUs, run.idleWakeUps,
                             run.theme.c_str());
                if (round >= 0) {
                    results[s][p].push_back(run);
                }
            }
        }
    }
    // A failed launch throws out of Main, so the table is printed only when every launch
    // succeeded.
    PrintTable(results, programs, options);
    PrintVerdicts(results);
    return 0;
}

}  // namespace
}  // namespace kalvenor::bench

// Any exception, from parsing, the X connection, /proc or a launch, becomes one line on stderr and
// exit status 1.
int main(int argc, char* argv[]) {
    try {
        return kalvenor::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "window-startup-probe: " << error.what() << '\n';
        return 1;
    }
}
