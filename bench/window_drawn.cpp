// Starts a program on a private X display (no window manager) and ends once its window is drawn
// as a user first reads it. Qt maps a window before it has loaded a font or flushed a frame, so
// only the screen's pixels tell; this is the one sense of "drawn" every start-up benchmark uses.
//
//   window-drawn [--pictures | --page | --choosing] [--then-wait] PROGRAM [ARGUMENT...]
//
// By default the window is the drill's (or the bare window built to its layout) and is drawn once
// it shows the question and the answer: yellow labels with dark ink on them; with --pictures the
// red title and footer as well. With --page it is the worksheet window, drawn once its preview
// shows a page: the window's right half, across its middle, mostly paper white with ink on it.
// With --choosing it is the practice window's choosing screen, drawn once its heading (top left)
// and its 始める button (bottom right) both show dark ink on the window's light grey.
//
// Then it ends the program with SIGTERM, which Qt leaves to the default action and after which
// callgrind still writes its profile. With --then-wait it prints the program's process id instead
// and waits for whoever reads it to end the program. hyperfine times the whole: this probe's own
// start and the kill cost about a millisecond, the same for every program.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QRect>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "layout.h"

extern char** environ;

namespace {

using namespace kalvenor;
using Clock = std::chrono::steady_clock;

// Long enough for a start under valgrind on a busy machine.
constexpr auto kPatience = std::chrono::minutes(3);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Rgb {
    int red;
    int green;
    int blue;
};
bool IsPanelYellow(Rgb pixel) {
    return pixel.red > 200 && pixel.green > 200 && pixel.blue < 80;
}
bool IsInk(Rgb pixel) {
    return pixel.red + pixel.green + pixel.blue < 3 * 96;
}
bool IsPictureRed(Rgb pixel) {
    return pixel.red > 180 && pixel.green < 90 && pixel.blue < 90;
}
bool IsPaper(Rgb pixel) {
    return pixel.red > 250 && pixel.green > 250 && pixel.blue > 250;
}
bool IsLight(Rgb pixel) {
    return pixel.red > 200 && pixel.green > 200 && pixel.blue > 200;
}

// The area's pixels as they are on screen; none while the window cannot be read. The script's
// Xvfb screen is 24-bit true colour: blue, green, red and a spare byte per pixel.
std::vector<Rgb> Pixels(xcb_connection_t* x, xcb_window_t window, const QRect& area) {
    const ReplyPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0U),
        nullptr));
    const int count = area.width() * area.height();
    if (!image || xcb_get_image_data_length(image.get()) < count * 4) {
        return {};
    }
    std::vector<Rgb> pixels;
    pixels.reserve(std::size_t(count));
    const std::uint8_t* pixel = xcb_get_image_data(image.get());
    for (int i = 0; i < count; ++i, pixel += 4) {
        pixels.push_back({pixel[2], pixel[1], pixel[0]});
    }
    return pixels;
}

// The share of the pixels that pass the test; none of none.
double Share(const std::vector<Rgb>& pixels, bool (*test)(Rgb)) {
    int passed = 0;
    for (const Rgb pixel : pixels) {
        passed += test(pixel) ? 1 : 0;
    }
    return pixels.empty() ? 0 : double(passed) / double(pixels.size());
}

bool ShowsText(xcb_connection_t* x, xcb_window_t window, const QRect& label) {
    const std::vector<Rgb> pixels = Pixels(x, window, label);
    return Share(pixels, IsPanelYellow) > 0.5 && Share(pixels, IsInk) > 0.01;
}

bool ShowsPicture(xcb_connection_t* x, xcb_window_t window, const QRect& area) {
    return Share(Pixels(x, window, area), IsPictureRed) > 0.5;
}

// The preview fills the window's right side, and a page fills the preview's width: whatever else
// the window shows there first, a band across its middle turns paper white with lines of
// problems only once the page is on screen. A page is mostly paper, which tells it from an empty
// X screen. While one row across the band is not yet paper, the band is not read: the probe's
// polling then costs the display no more than the drill's small labels do.
bool ShowsPage(xcb_connection_t* x, xcb_window_t window, QSize size) {
    const QRect band(size.width() / 2, size.height() * 2 / 5, size.width() / 2, size.height() / 5);
    const QRect row(band.x(), band.center().y(), band.width(), 1);
    if (Share(Pixels(x, window, row), IsPaper) <= 0.6) {
        return false;
    }
    const std::vector<Rgb> pixels = Pixels(x, window, band);
    const double ink = Share(pixels, IsInk);
    return Share(pixels, IsPaper) > 0.6 && ink > 0.002 && ink < 0.2;
}

// The practice window has no colour of its own: its texts on the style's light window colour,
// where the X screen was black. The heading sits in the top left corner, 始める in the bottom
// right one, and the window is flushed whole, so both drawn means the screen is.
bool ShowsInkOnLight(xcb_connection_t* x, xcb_window_t window, const QRect& area) {
    const std::vector<Rgb> pixels = Pixels(x, window, area);
    return Share(pixels, IsLight) > 0.5 && Share(pixels, IsInk) > 0.005;
}

bool ShowsChoosing(xcb_connection_t* x, xcb_window_t window, QSize size) {
    constexpr int kBand = 70;
    return ShowsInkOnLight(x, window, QRect(0, 0, size.width() / 2, kBand)) &&
           ShowsInkOnLight(
               x, window,
               QRect(size.width() * 3 / 4, size.height() - kBand, size.width() / 4, kBand));
}

enum class Sight { kDrillTexts, kDrillPictures, kPage, kChoosing };

bool IsDrawn(xcb_connection_t* x, xcb_window_t window, QSize size, Sight sight) {
    switch (sight) {
        case Sight::kPage:
            return ShowsPage(x, window, size);
        case Sight::kChoosing:
            return ShowsChoosing(x, window, size);
        case Sight::kDrillPictures:
            if (!ShowsPicture(x, window, layout::kTitle) ||
                !ShowsPicture(x, window, layout::kFooter)) {
                return false;
            }
            [[fallthrough]];
        case Sight::kDrillTexts:
            return ShowsText(x, window, layout::kQuestion) && ShowsText(x, window, layout::kAnswer);
    }
    return false;
}

QSize SizeOf(xcb_connection_t* x, xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

// The first top-level window mapped since the watch began; the display is the probe's alone.
std::optional<xcb_window_t> TakeMappedWindow(xcb_connection_t* x) {
    while (const ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(x)}) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect == 0) {
                return map->window;
            }
        }
    }
    return std::nullopt;
}

[[noreturn]] void Fail(const char* what, pid_t program) {
    std::fprintf(stderr, "window-drawn: %s\n", what);
    if (program > 0) {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
    std::exit(1);
}

void CheckStillComing(pid_t program, Clock::time_point deadline) {
    if (waitpid(program, nullptr, WNOHANG) == program) {
        Fail("the program ended before its window was drawn", 0);
    }
    if (Clock::now() > deadline) {
        Fail("the program's window was not drawn in time", program);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    Sight sight = Sight::kDrillTexts;
    bool thenWait = false;
    bool known = true;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        const std::string_view option = argv[first];
        if (option == "--pictures") {
            sight = Sight::kDrillPictures;
        } else if (option == "--page") {
            sight = Sight::kPage;
        } else if (option == "--choosing") {
            sight = Sight::kChoosing;
        } else if (option == "--then-wait") {
            thenWait = true;
        } else {
            known = false;
        }
    }
    if (!known || first == argc) {
        std::fputs(
            "usage: window-drawn [--pictures | --page | --choosing] [--then-wait] PROGRAM "
            "[ARGUMENT...]\n",
            stderr);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        Fail("cannot connect to the X display $DISPLAY", 0);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // A checked request is a round trip: no map can slip by before the program starts.
    const ReplyPtr<xcb_generic_error_t> refused(xcb_request_check(
        x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events)));
    if (refused) {
        Fail("cannot watch the X display for new windows", 0);
    }

    const auto deadline = Clock::now() + kPatience;
    // The program's own output goes to stderr: stdout is for the process id alone.
    posix_spawn_file_actions_t toStderr;
    posix_spawn_file_actions_init(&toStderr);
    posix_spawn_file_actions_adddup2(&toStderr, STDERR_FILENO, STDOUT_FILENO);
    pid_t program = 0;
    if (posix_spawnp(&program, argv[first], &toStderr, nullptr, argv + first, environ) != 0) {
        Fail("cannot start the program", 0);
    }
    std::optional<xcb_window_t> window;
    while (!(window = TakeMappedWindow(x))) {
        CheckStillComing(program, deadline);
        std::this_thread::sleep_for(kPollInterval);
    }
    const QSize size = SizeOf(x, *window);
    while (!IsDrawn(x, *window, size, sight)) {
        CheckStillComing(program, deadline);
        std::this_thread::sleep_for(kPollInterval);
    }
    xcb_disconnect(x);

    if (thenWait) {
        std::printf("%d\n", int(program));
        std::fflush(stdout);
    } else {
        kill(program, SIGTERM);
    }
    waitpid(program, nullptr, 0);
    return 0;
}
