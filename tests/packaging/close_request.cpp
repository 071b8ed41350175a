// Asks a window to close the way a window manager's close button does, with a WM_DELETE_WINDOW
// message. The test's X server runs no window manager, and destroying the window from outside
// (xdotool windowclose) would not show whether the program then quits cleanly.
//
//     close_request WINDOW-ID        (decimal or 0x-prefixed, as xdotool and xwininfo print it)

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// xcb hands out its replies and errors in malloc'd memory.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool SendDeleteWindow(xcb_connection_t* connection, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = InternAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    if (message.type == XCB_ATOM_NONE || message.data.data32[0] == XCB_ATOM_NONE) {
        return false;
    }
    const xcb_void_cookie_t cookie = xcb_send_event_checked(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
    return error == nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: close_request WINDOW-ID\n", stderr);
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (window == 0 || *end != '\0') {
        std::fprintf(stderr, "close_request: %s is not a window id\n", argv[1]);
        return 2;
    }
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        std::fputs("close_request: cannot connect to the X server\n", stderr);
        return 1;
    }
    if (!SendDeleteWindow(connection.get(), static_cast<xcb_window_t>(window))) {
        std::fprintf(stderr, "close_request: could not send WM_DELETE_WINDOW to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
