/*
 * Talks to the X server directly about taskbar entries, close requests and pointer grabs.
 * PreferX11 must run before the QApplication exists, because Qt picks its platform plugin while
 * constructing it; the other functions need the application, and do nothing when Connection
 * returns null. If Qt is built without xcb, all four are empty.
 */
#include "platform/x11.h"

#if QT_CONFIG(xcb)

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/application.h"

namespace platform {
namespace {

// Null under Wayland.
xcb_connection_t* Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 asks it to create the name if it is new, so only a failed
// request yields XCB_ATOM_NONE. The reply is allocated with malloc, hence std::free.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto request = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, request, nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Qt ignores a close request for a window that a modal box blocks, so this filter looks at the raw
// events first. The application owns it as a child object.
class CloseRequestFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    CloseRequestFilter(QObject& owner, xcb_connection_t* connection)
        : QObject(&owner),
          protocols_(Atom(connection, "WM_PROTOCOLS")),
          deleteWindow_(Atom(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& /*type*/, void* message, qintptr* /*result*/) override {
        // The server sets the top bit on events that a client sent: a client message, 33, then
        // arrives as 161, and the mask brings it back to 33.
        constexpr unsigned kSentByClient = 0x80;
        const auto& event = *static_cast<const xcb_client_message_event_t*>(message);
        const bool closeRequest = (event.response_type & ~kSentByClient) == XCB_CLIENT_MESSAGE &&
                                  event.type == protocols_ && event.data.data32[0] == deleteWindow_;
        const QWidget* box = QApplication::activeModalWidget();
        // A request for the box itself is left to Qt, which closes just the box.
        if (closeRequest && box && event.window != box->winId()) {
            EndProgram();
        }
        return false;
    }

private:
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

}  // namespace

void PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt tries the plugins in this order, so Wayland serves only where X11 fails. A value that
        // the user has set stands.
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
    }
}

void KeepOffTaskbar(QWidget& window) {
    if (xcb_connection_t* connection = Connection()) {
        const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        // winId creates the native window if there is none yet, so this works before the window is
        // shown. Appending keeps the states already in the property.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
    }
}

void HonourCloseRequestsBehindMessageBoxes(QApplication& application) {
    if (xcb_connection_t* connection = Connection()) {
        application.installNativeEventFilter(new CloseRequestFilter(application, connection));
    }
}

void SwallowSecondClick() {
    if (xcb_connection_t* connection = Connection()) {
        // The grab is on the root window because it would end with one of ours. Those get their events as usual.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // The 1 lets our own windows receive their events normally. Clicks anywhere else go to the
        // root window with an empty event mask, and so reach nobody.
        const auto request = xcb_grab_pointer(connection, 1, root, XCB_EVENT_MASK_NO_EVENT, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
        // The outcome is not awaited; discarding it keeps the unread reply from staying in memory.
        xcb_discard_reply(connection, request.sequence);
        QTimer::singleShot(QApplication::doubleClickInterval(), Qt::PreciseTimer, qApp, [connection] {
            xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
            // Without the flush the release could sit in xcb's output buffer and the pointer would
            // stay grabbed.
            xcb_flush(connection);
        });
    }
}

}  // namespace platform

#else

void platform::PreferX11() {}
void platform::KeepOffTaskbar(QWidget& /*window*/) {}
void platform::HonourCloseRequestsBehindMessageBoxes(QApplication& /*application*/) {}
void platform::SwallowSecondClick() {}

#endif
