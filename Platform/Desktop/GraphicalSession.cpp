#include "Platform/Desktop/GraphicalSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

namespace vorlenk {

namespace {

// Whether something listens on the local socket at `path`; an abstract socket's name starts with a NUL.
bool answers(const QByteArray& path) {
    sockaddr_un address{};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    const bool connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(descriptor);
    return connected;
}

// The socket of the compositor WAYLAND_DISPLAY names: a bare name lives in XDG_RUNTIME_DIR.
QString waylandSocket(const QProcessEnvironment& environment) {
    const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(name);
}

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        *static_cast<bool*>(data) = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

void noteDone(void* data, wl_callback*, uint32_t) {
    *static_cast<bool*>(data) = true;
}

// One round trip, given up after `timeoutMs`: something that accepts the connection but never answers
// (no compositor at all, or one that hangs) must not hold the start.
bool roundTrip(wl_display* display, int timeoutMs) {
    bool done = false;
    wl_callback* callback = wl_display_sync(display);
    static const wl_callback_listener listener{noteDone};
    wl_callback_add_listener(callback, &listener, &done);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done) {
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                break;
        if (done) {
            wl_display_cancel_read(display);
            break;
        }
        wl_display_flush(display);
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (::poll(&ready, 1, int(deadline.remainingTime())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(callback);
    return done;
}

// Whether the platform Qt will use is Wayland: the one this session asks for, else the user's first.
bool usesWayland(const GraphicalSession& session, const QProcessEnvironment& environment) {
    const QString platform =
        session.platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : session.platform;
    return platform.startsWith(QStringLiteral("wayland"));
}

} // namespace

bool GraphicalSession::waylandOffersSeat(const QProcessEnvironment& environment) {
    const QString socket = waylandSocket(environment);
    if (socket.isEmpty())
        return true;
    wl_display* display = wl_display_connect(QFile::encodeName(socket).constData());
    if (!display)
        return true;
    bool seat = false;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener{noteGlobal, forgetGlobal};
    wl_registry_add_listener(registry, &listener, &seat);
    // One round trip delivers every global the compositor has; a compositor answers in well under that.
    const bool asked = roundTrip(display, 1000);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat || !asked;
}

bool GraphicalSession::waylandAnswers(const QProcessEnvironment& environment) {
    return answers(QFile::encodeName(waylandSocket(environment)));
}

bool GraphicalSession::x11Answers(const QProcessEnvironment& environment) {
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (display.isEmpty())
        return false;
    // ":N", ":N.S", "unix:N" are this machine's server N; a host name means a connection over the network.
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return true;
    const QByteArray path = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    return answers(QByteArray(1, '\0') + path) || answers(path);
}

bool GraphicalSession::waylandPlatformInstalled(const QProcessEnvironment& environment) {
    QStringList folders = environment.value(QStringLiteral("QT_PLUGIN_PATH")).split(u':', Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& folder : folders)
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

GraphicalSession GraphicalSession::probe(const QProcessEnvironment& environment, bool chosenByArguments) {
    return probe(environment, chosenByArguments, waylandPlatformInstalled(environment));
}

GraphicalSession GraphicalSession::probe(const QProcessEnvironment& environment, bool chosenByArguments,
                                         bool waylandPlatform) {
    GraphicalSession session = probePlatform(environment, chosenByArguments, waylandPlatform);
    if (session.isAvailable() && !chosenByArguments &&
        !environment.contains(QStringLiteral("QT_IM_MODULE")) && usesWayland(session, environment) &&
        !waylandOffersSeat(environment))
        session.inputModule = QStringLiteral("compose");
    return session;
}

GraphicalSession GraphicalSession::probePlatform(const QProcessEnvironment& environment,
                                                 bool chosenByArguments, bool waylandPlatform) {
    GraphicalSession session;
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const QString x11 = environment.value(QStringLiteral("DISPLAY"));
    const bool waylandUp = waylandAnswers(environment);
    const bool x11Up = x11Answers(environment);
    if (chosenByArguments)
        return session;
    // A choice of the user's stands, but one that can only be Wayland or X11 needs one of them to answer.
    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) {
        for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts)) {
            const QString name = entry.section(u':', 0, 0);
            if (name.startsWith(QStringLiteral("wayland")) ? waylandUp
                : name == QStringLiteral("xcb")            ? x11Up
                                                           : true)
                return session;
        }
    } else if (waylandUp && waylandPlatform) {
        session.platform = x11Up ? QStringLiteral("wayland;xcb") : QStringLiteral("wayland");
        return session;
    } else if (x11Up) {
        session.platform = QStringLiteral("xcb");
        return session;
    }
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: ");
    if (chosen.isEmpty() && waylandUp)
        session.problem =
            lead +
            QStringLiteral("the Wayland compositor on WAYLAND_DISPLAY (%1) needs Qt's Wayland platform "
                           "(the package qt6-wayland), which is not installed, and %2")
                .arg(wayland, x11.isEmpty()
                                  ? QStringLiteral("DISPLAY is not set.")
                                  : QStringLiteral("no X server answers on DISPLAY (%1).").arg(x11));
    else if (wayland.isEmpty() && x11.isEmpty())
        session.problem = lead + QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set.");
    else if (x11.isEmpty())
        session.problem =
            lead +
            QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY (%1), and DISPLAY is not set.")
                .arg(wayland);
    else if (wayland.isEmpty())
        session.problem = lead + QStringLiteral("no X server answers on DISPLAY (%1).").arg(x11);
    else
        session.problem =
            lead +
            QStringLiteral("neither the Wayland compositor on WAYLAND_DISPLAY (%1) nor the X server on "
                           "DISPLAY (%2) answers.")
                .arg(wayland, x11);
    return session;
}

void GraphicalSession::apply() const {
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    if (!inputModule.isEmpty())
        qputenv("QT_IM_MODULE", inputModule.toUtf8());
}

} // namespace vorlenk
