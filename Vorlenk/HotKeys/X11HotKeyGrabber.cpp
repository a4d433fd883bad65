#include "Vorlenk/HotKeys/X11HotKeyGrabber.h"

#include "Platform/HotKey/X11KeyTable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <array>
#include <xcb/xcb.h>

namespace vorlenk {
namespace {

QNativeInterface::QX11Application* x11() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// The lock modifiers a grab must also cover: none, Caps Lock, Num Lock (Mod2), both.
constexpr std::array<std::uint16_t, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                    XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

xcb_window_t rootWindow(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return xcb_setup_roots_iterator(setup).data->root;
}

} // namespace

X11HotKeyGrabber::X11HotKeyGrabber() {
    if (isAvailable())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeyGrabber::~X11HotKeyGrabber() {
    release();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11HotKeyGrabber::isAvailable() const {
    QNativeInterface::QX11Application* app = x11();
    return app && app->connection() && app->display();
}

HotKeyGrabber::Result X11HotKeyGrabber::grab(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    release();
    QNativeInterface::QX11Application* app = x11();
    if (!app || !app->connection() || !app->display())
        return Result::failed;
    const std::optional<std::uint32_t> keySym = X11KeyTable::keySym(keyCode);
    if (!keySym)
        return Result::failed;
    const KeyCode keycode = XKeysymToKeycode(app->display(), *keySym);
    if (keycode == 0)
        return Result::failed;
    xcb_connection_t* connection = app->connection();
    const auto modifiers = static_cast<std::uint16_t>(X11KeyTable::modifierMask(carbonModifiers));
    Result result = Result::grabbed;
    for (const std::uint16_t locks : lockVariants) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection, 1, rootWindow(connection), modifiers | locks, keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            result = error->error_code == XCB_ACCESS ? Result::taken
                                                     : Result{Result::Outcome::failed, error->error_code};
            free(error);
        }
    }
    grabbed_ = Grab{keycode, modifiers};
    if (result != Result::grabbed)
        release();
    return result;
}

void X11HotKeyGrabber::release() {
    if (!grabbed_)
        return;
    if (QNativeInterface::QX11Application* app = x11(); app && app->connection()) {
        xcb_connection_t* connection = app->connection();
        for (const std::uint16_t locks : lockVariants)
            xcb_ungrab_key(connection, grabbed_->keycode, rootWindow(connection),
                           grabbed_->modifiers | locks);
        xcb_flush(connection);
    }
    grabbed_.reset();
}

bool X11HotKeyGrabber::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!grabbed_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    const std::uint16_t locks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
    if (press->detail != grabbed_->keycode || (press->state & ~locks) != grabbed_->modifiers)
        return false;
    if (onPress)
        onPress();
    return true;
}

} // namespace vorlenk
