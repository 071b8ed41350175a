#pragma once

// Watches the X display for a program's window and reads back what it has drawn, as a user's eye
// would see it: the screen's pixels, not the program's own idea of what it painted.

#include <xcb/xcb.h>

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <QRect>

namespace kalvenor::bench {

struct Rgb {
    int red;
    int green;
    int blue;
};

class WindowWatch {
  public:
    // Connects to $DISPLAY; throws std::runtime_error when there is no 24-bit true-colour screen.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // The top-level window of process pid, once the server has mapped it; reads only events
    // already queued.
    std::optional<xcb_window_t> TakeMappedWindow(pid_t pid);
    // Sleeps until the server sends something or the timeout passes.
    void WaitForEvents(std::chrono::milliseconds timeout);
    // Forgets events of earlier programs.
    void DiscardEvents();

    // The pixels of area, in window coordinates, row by row; empty if the window is gone.
    std::vector<Rgb> Pixels(xcb_window_t window, const QRect& area);

    // What the close button of a window manager sends.
    void AskToClose(xcb_window_t window);

  private:
    xcb_atom_t Atom(const char* name);
    std::optional<std::uint32_t> ProcessId(xcb_window_t window);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t processIdAtom_;
    xcb_atom_t protocolsAtom_;
    xcb_atom_t deleteWindowAtom_;
};

}  // namespace kalvenor::bench
