#include "VorlenkUI/Design/Windows/DesktopWindowHints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>
#include <X11/Xlib.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace vorlenk {

namespace {

// The X11 connection of a program on the xcb platform; none elsewhere (the offscreen platform may hold an X
// connection of its own, with no window manager behind its windows).
QNativeInterface::QX11Application* x11() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() ? x11 : nullptr;
}

// Marks a window whose states are already kept.
constexpr const char* keptOffTaskbar = "vorlenkKeptOffTaskbar";

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Adds the skip states to the window: on the property itself while it is not mapped (the manager reads it
// when it maps the window, and Qt keeps states it finds there), and by a request to the manager once it is.
void skipTaskbar(QWindow* window, bool mapped) {
    QNativeInterface::QX11Application* app = x11();
    if (!app)
        return;
    xcb_connection_t* connection = app->connection();
    const auto xid = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skips{atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                          atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skips[0] == XCB_ATOM_NONE || skips[1] == XCB_ATOM_NONE)
        return;
    if (mapped) {
        // _NET_WM_STATE's client message: add (1) the two states.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xid;
        event.type = state;
        event.data.data32[0] = 1;
        event.data.data32[1] = skips[0];
        event.data.data32[2] = skips[1];
        event.data.data32[3] = 1;
        xcb_send_event(connection, 0, rootWindow(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    } else {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, xid, state, XCB_ATOM_ATOM, 0, 1024), nullptr),
            &std::free);
        const auto* held = reply && reply->format == 32
                               ? static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()))
                               : nullptr;
        const int count = held ? xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)) : 0;
        for (const xcb_atom_t skip : skips) {
            if (std::find(held, held + count, skip) != held + count)
                continue;
            xcb_change_property(connection, XCB_PROP_MODE_APPEND, xid, state, XCB_ATOM_ATOM, 32, 1, &skip);
        }
    }
    xcb_flush(connection);
}

// Sets the states on every show, before the window is mapped.
class SkipOnShow : public QObject {
public:
    explicit SkipOnShow(QWindow* window) : QObject(window) { window->installEventFilter(this); }

    // A window is told to show before it is mapped, though it counts as visible by then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            skipTaskbar(static_cast<QWindow*>(watched), false);
        return false;
    }
};

} // namespace

void DesktopWindowHints::keepOffTaskbar(QWindow* window) {
    if (!window || !x11() || window->property(keptOffTaskbar).toBool())
        return;
    window->setProperty(keptOffTaskbar, true);
    new SkipOnShow(window);
    skipTaskbar(window, window->isVisible());
}

bool DesktopWindowHints::isComposited() {
    QNativeInterface::QX11Application* app = x11();
    if (!app)
        return true;
    xcb_connection_t* connection = app->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(app->display()));
    const xcb_atom_t selection = atom(connection, name.constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    return reply && reply->owner != XCB_WINDOW_NONE;
}

} // namespace vorlenk
