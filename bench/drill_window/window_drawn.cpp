// Starts a program on a private X display (no window manager) and ends once its window shows the
// question and the answer: yellow labels with dark ink on them, and with --pictures the red title
// and footer as well. Qt maps a window before it has loaded a font or flushed a frame, so only
// the screen's pixels tell when a user could read the window.
//
//   window-drawn [--pictures] [--then-wait] PROGRAM [ARGUMENT...]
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

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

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

// The share of the area's pixels on screen that pass the test. The script's Xvfb screen is 24-bit
// true colour: blue, green, red and a spare byte per pixel.
double Share(xcb_connection_t* x, xcb_window_t window, const QRect& area, bool (*test)(Rgb)) {
    const ReplyPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0U),
        nullptr));
    const int count = area.width() * area.height();
    if (!image || xcb_get_image_data_length(image.get()) < count * 4) {
        return 0;
    }
    const std::uint8_t* pixel = xcb_get_image_data(image.get());
    int passed = 0;
    for (int i = 0; i < count; ++i, pixel += 4) {
        passed += test({pixel[2], pixel[1], pixel[0]}) ? 1 : 0;
    }
    return double(passed) / count;
}

bool ShowsText(xcb_connection_t* x, xcb_window_t window, const QRect& label) {
    return Share(x, window, label, IsPanelYellow) > 0.5 && Share(x, window, label, IsInk) > 0.01;
}

bool IsDrawn(xcb_connection_t* x, xcb_window_t window, bool withPictures) {
    return ShowsText(x, window, layout::kQuestion) && ShowsText(x, window, layout::kAnswer) &&
           (!withPictures || (Share(x, window, layout::kTitle, IsPictureRed) > 0.5 &&
                              Share(x, window, layout::kFooter, IsPictureRed) > 0.5));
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
    bool withPictures = false;
    bool thenWait = false;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        withPictures |= std::strcmp(argv[first], "--pictures") == 0;
        thenWait |= std::strcmp(argv[first], "--then-wait") == 0;
    }
    if (first == argc) {
        std::fputs("usage: window-drawn [--pictures] [--then-wait] PROGRAM [ARGUMENT...]\n",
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
    while (!IsDrawn(x, *window, withPictures)) {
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
