/*
 * Holds one xcb connection that hears every top-level window being mapped, matches it to a process
 * through _NET_WM_PID, reads its pixels back with GetImage and sends it the close request a window
 * manager would. Events are taken only from xcb's queue: WaitForEvents blocks on the connection's
 * socket, TakeMappedWindow drains what is queued, and DiscardEvents empties it before a new
 * program starts. The constructor refuses screens whose pixels are not 24-bit least significant
 * byte first, the one layout Pixels decodes.
 */
#include "window_watch.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace kalvenor::bench {
namespace {

// xcb hands out replies and events that the caller frees with free().
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Ties the reply to free on every path, including when a later check throws; a null reply stays
// null.
template <typename T>
Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

constexpr int kTrueColourDepth = 24;
constexpr int kBytesPerPixel = 4;
constexpr std::uint8_t kEventCodeMask = 0x7f;  // the top bit marks events sent by other clients

}  // namespace

// xcb_connect returns a connection object even when it fails, so the error is read from it and it
// is still disconnected before throwing.
WindowWatch::WindowWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to the X display $DISPLAY");
    }
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Only the first screen is checked and watched.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen->root_depth != kTrueColourDepth ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        xcb_disconnect(connection_);
        throw std::runtime_error(
            "the X screen must be 24-bit true colour, e.g. Xvfb -screen 0 1024x768x24");
    }
    root_ = screen->root;
    // Substructure notify on the root reports MapNotify for each direct child of the root, which
    // is where top-level windows sit without a reparenting window manager.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // Atoms are looked up once here and reused by every later request.
    processIdAtom_ = Atom("_NET_WM_PID");
    protocolsAtom_ = Atom("WM_PROTOCOLS");
    deleteWindowAtom_ = Atom("WM_DELETE_WINDOW");
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(connection_);
}

xcb_atom_t WindowWatch::Atom(const char* name) {
    const auto cookie = xcb_intern_atom(connection_, 0, std::strlen(name), name);
    const auto reply = Owned(xcb_intern_atom_reply(connection_, cookie, nullptr));
    if (!reply) {
        throw std::runtime_error(std::string("cannot look up the X atom ") + name);
    }
    return reply->atom;
}

std::optional<std::uint32_t> WindowWatch::ProcessId(xcb_window_t window) {
    const auto cookie =
        xcb_get_property(connection_, 0, window, processIdAtom_, XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = Owned(xcb_get_property_reply(connection_, cookie, nullptr));
    // A window without _NET_WM_PID, or with a value that is not 32-bit, yields no id, so
    // TakeMappedWindow passes over it.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

std::optional<xcb_window_t> WindowWatch::TakeMappedWindow(pid_t pid) {
    // Events that are not maps, and maps of other processes or of override-redirect windows, are
    // consumed here and no later call sees them.
    while (auto event = Owned(xcb_poll_for_event(connection_))) {
        if ((event->response_type & kEventCodeMask) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Comparing an empty optional with a value is false, so windows without a pid never match.
        if (map->override_redirect == 0 && ProcessId(map->window) == std::uint32_t(pid)) {
            return map->window;
        }
    }
    return std::nullopt;
}

void WindowWatch::WaitForEvents(std::chrono::milliseconds timeout) {
    pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Whether poll saw data or timed out, callers recheck the queue afterwards.
    poll(&server, 1, int(timeout.count()));
}

void WindowWatch::DiscardEvents() {
    // A round trip makes sure every event the server has sent so far is in the queue.
    Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Then every queued event is freed unread.
    while (Owned(xcb_poll_for_event(connection_))) {
    }
}

std::vector<Rgb> WindowWatch::Pixels(xcb_window_t window, const QRect& area) {
    const auto cookie = xcb_get_image(
        connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(area.x()),
        std::int16_t(area.y()), std::uint16_t(area.width()), std::uint16_t(area.height()), ~0U);
    const auto reply = Owned(xcb_get_image_reply(connection_, cookie, nullptr));
    // E.g. a 200 by 40 area is 8000 pixels, 32000 bytes of image data.
    const std::size_t count = std::size_t(area.width()) * std::size_t(area.height());
    // A failed request, such as for a window that no longer exists or an area not inside it, gives
    // no reply and so an empty result.
    if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < count * kBytesPerPixel) {
        return {};
    }
    // Blue, green, red, unused: a 24-bit screen stored least significant byte first.
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    std::vector<Rgb> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pixel = data + i * kBytesPerPixel;
        // Reorders into red, green, blue; the fourth byte is skipped.
        pixels[i] = {pixel[2], pixel[1], pixel[0]};
    }
    return pixels;
}

void WindowWatch::AskToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocolsAtom_;
    // WM_DELETE_WINDOW in the first slot and a timestamp in the second, the layout ICCCM gives a
    // WM_PROTOCOLS message.
    message.data.data32[0] = deleteWindowAtom_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // Flushed so the request leaves at once, since nothing else is sent on this connection while
    // the caller waits for the program to end.
    xcb_flush(connection_);
}

}  // namespace kalvenor::bench
