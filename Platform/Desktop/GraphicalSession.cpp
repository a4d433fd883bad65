#include "Platform/Desktop/GraphicalSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <X11/Xauth.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

namespace vorlenk {

namespace {

// How long one display may take to answer: its socket's connection and its first exchange together. A
// display that listens but never takes the connection, takes it and stays silent, or trickles bytes,
// must not hold a start, and a display that answers does so in a few milliseconds.
constexpr int answerTimeoutMs = 1000;

// A descriptor connected to the local socket at `path` (an abstract socket's name starts with a NUL),
// non-blocking; -1 when nothing takes the connection before `deadline`. A listener that stopped accepting
// has a full queue, where a blocking connect would wait for good: the connection is tried again instead.
int connectLocal(const QByteArray& path, const QDeadlineTimer& deadline) {
    sockaddr_un address{};
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    for (;;) {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (descriptor < 0)
            return -1;
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return descriptor;
        const int error = errno;
        ::close(descriptor);
        if ((error != EAGAIN && error != EINTR) || deadline.hasExpired())
            return -1;
        ::poll(nullptr, 0, int(std::min<qint64>(deadline.remainingTime(), 20)));
    }
}

// The socket of the compositor WAYLAND_DISPLAY names: a bare name lives in XDG_RUNTIME_DIR.
QString waylandSocket(const QProcessEnvironment& environment) {
    const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(name);
}

// What a compositor announces that the start cares for: Qt's Wayland platform needs wl_compositor and
// fails without one; a seat brings the keyboard.
struct Globals {
    bool compositor = false;
    bool seat = false;
};

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    Globals& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        globals.compositor = true;
    else if (std::strcmp(interface, wl_seat_interface.name) == 0)
        globals.seat = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

void noteDone(void* data, wl_callback*, uint32_t) {
    *static_cast<bool*>(data) = true;
}

// One round trip, given up at `deadline`: something that accepts the connection but never answers, or
// answers what is not Wayland, must not hold the start.
bool roundTrip(wl_display* display, const QDeadlineTimer& deadline) {
    bool done = false;
    wl_callback* callback = wl_display_sync(display);
    static const wl_callback_listener listener{noteDone};
    wl_callback_add_listener(callback, &listener, &done);
    while (!done && wl_display_get_error(display) == 0) {
        if (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                break;
            continue;
        }
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            break;
        }
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (deadline.hasExpired() || ::poll(&ready, 1, int(deadline.remainingTime())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(callback);
    return done && wl_display_get_error(display) == 0;
}

// What the compositor on the WAYLAND_DISPLAY of `environment` announces; none when it does not answer
// as a compositor within the display's time.
std::optional<Globals> askCompositor(const QProcessEnvironment& environment) {
    const QString socket = waylandSocket(environment);
    if (socket.isEmpty())
        return std::nullopt;
    const QDeadlineTimer deadline(answerTimeoutMs);
    const int descriptor = connectLocal(QFile::encodeName(socket), deadline);
    if (descriptor < 0)
        return std::nullopt;
    // The display owns the descriptor from here, and closes it on failure too.
    wl_display* display = wl_display_connect_to_fd(descriptor);
    if (!display)
        return std::nullopt;
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener{noteGlobal, forgetGlobal};
    wl_registry_add_listener(registry, &listener, &globals);
    // One round trip delivers every global the compositor has.
    const bool answered = roundTrip(display, deadline);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return std::nullopt;
    return globals;
}

// The most an X authority file may hold to be read: one entry takes some dozens of bytes, so a file
// past this is no authority file, and reading it whole (as Qt's X connection does) would hold the start.
constexpr qint64 maxAuthorityBytes = 1 << 20;

// The user's X authority file, where Qt's X connection looks for it: XAUTHORITY, else ~/.Xauthority.
QString authorityPath(const QProcessEnvironment& environment) {
    const QString path = environment.value(QStringLiteral("XAUTHORITY"));
    if (path.isEmpty() && environment.contains(QStringLiteral("HOME")))
        return QDir(environment.value(QStringLiteral("HOME"))).filePath(QStringLiteral(".Xauthority"));
    return path;
}

// The authority file as read for the probe: its bytes when it is a regular file of at most
// maxAuthorityBytes, read without ever waiting; `withheld` when something else stands at its name (a
// FIFO, a device, a file too large), which no X connection of this process may read. A name nothing
// holds, or that cannot be opened, is neither: the X library finds no cookie there either.
struct Authority {
    QString path;
    QByteArray bytes;
    bool withheld = false;
};

Authority readAuthority(const QProcessEnvironment& environment) {
    Authority authority{authorityPath(environment), {}, false};
    if (authority.path.isEmpty())
        return authority;
    const QByteArray name = QFile::encodeName(authority.path);
    // Looked at before it is opened: opening a device or a FIFO for reading may wait or act.
    struct stat seen {};
    if (::stat(name.constData(), &seen) != 0)
        return authority;
    if (!S_ISREG(seen.st_mode) || seen.st_size > maxAuthorityBytes) {
        authority.withheld = true;
        return authority;
    }
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return authority;
    struct stat opened {};
    // Whatever took the name in between is read only if it is a regular file too, and only so far.
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        authority.withheld = true;
        return authority;
    }
    QByteArray bytes(maxAuthorityBytes + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(descriptor, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        filled += read;
    }
    ::close(descriptor);
    if (filled > maxAuthorityBytes) {
        authority.withheld = true;
        return authority;
    }
    bytes.truncate(filled);
    authority.bytes = std::move(bytes);
    return authority;
}

// The cookie for X display `number` of this machine in the authority file's bytes, as Qt's X connection
// finds it; none when the file has none (a server without access control needs none).
std::optional<std::pair<QByteArray, QByteArray>> x11Cookie(const Authority& authority,
                                                           const QByteArray& number) {
    if (authority.bytes.isEmpty())
        return std::nullopt;
    QByteArray bytes = authority.bytes;
    FILE* file = ::fmemopen(bytes.data(), std::size_t(bytes.size()), "rb");
    if (!file)
        return std::nullopt;
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const QByteArray hostName(host);
    const QByteArray scheme("MIT-MAGIC-COOKIE-1");
    std::optional<std::pair<QByteArray, QByteArray>> found;
    while (Xauth* entry = XauReadAuth(file)) {
        const QByteArray address(entry->address, entry->address_length);
        const QByteArray display(entry->number, entry->number_length);
        const bool here =
            entry->family == FamilyWild || (entry->family == FamilyLocal && address == hostName);
        if (!found && here && (display.isEmpty() || display == number) &&
            QByteArray(entry->name, entry->name_length) == scheme)
            found.emplace(scheme, QByteArray(entry->data, entry->data_length));
        XauDisposeAuth(entry);
    }
    ::fclose(file);
    return found;
}

// How an X server met the connection setup.
enum class X11Answer { none, accepted, refused };

// How an X server answers the connection setup on `descriptor` before `deadline`: refusing and asking
// for more authentication are both refusals; silence or anything else is no answer.
X11Answer x11Setup(int descriptor, const std::optional<std::pair<QByteArray, QByteArray>>& cookie,
                   const QDeadlineTimer& deadline) {
    const auto padded = [](QByteArray bytes) {
        bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
        return bytes;
    };
    const QByteArray name = cookie ? cookie->first : QByteArray();
    const QByteArray data = cookie ? cookie->second : QByteArray();
    // Little-endian, protocol 11.0, then the authorisation's name and data, each padded to four bytes.
    QByteArray request("l\0\x0b\0\0\0", 6);
    request.append(char(name.size() & 0xff)).append(char(name.size() >> 8));
    request.append(char(data.size() & 0xff)).append(char(data.size() >> 8));
    request.append(QByteArray(2, '\0'));
    request += padded(name) + padded(data);
    qsizetype sent = 0;
    unsigned char reply[8] = {};
    std::size_t received = 0;
    while (received < sizeof reply) {
        pollfd ready{descriptor, short(sent < request.size() ? POLLOUT : POLLIN), 0};
        if (deadline.hasExpired() || ::poll(&ready, 1, int(deadline.remainingTime())) <= 0)
            return X11Answer::none;
        if (sent < request.size()) {
            const ssize_t written = ::send(descriptor, request.constData() + sent,
                                           std::size_t(request.size() - sent), MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return X11Answer::none;
            sent += std::max<ssize_t>(written, 0);
            continue;
        }
        const ssize_t read = ::recv(descriptor, reply + received, sizeof reply - received, 0);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR))
            return X11Answer::none;
        received += std::size_t(std::max<ssize_t>(read, 0));
    }
    // Failed (0) and Success (1) name the protocol's major version; Authenticate (2) leaves it unused.
    const int major = reply[2] | (reply[3] << 8);
    if (reply[0] == 1 && major == 11)
        return X11Answer::accepted;
    return reply[0] == 2 || (reply[0] == 0 && major == 11) ? X11Answer::refused : X11Answer::none;
}

// How the X server on the DISPLAY of `environment` answers, offered the authority file's cookie; a
// display on another host is taken to accept, as only connecting to it could tell.
X11Answer askX11(const QProcessEnvironment& environment, const Authority& authority) {
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (display.isEmpty())
        return X11Answer::none;
    // ":N", ":N.S", "unix:N" are this machine's server N; a host name means a connection over the network.
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return X11Answer::accepted;
    const QByteArray number = match.captured(1).toLatin1();
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    const QDeadlineTimer deadline(answerTimeoutMs);
    // Where Qt's X connection looks: the abstract socket first, then the file.
    int descriptor = connectLocal(QByteArray(1, '\0') + path, deadline);
    if (descriptor < 0)
        descriptor = connectLocal(path, deadline);
    if (descriptor < 0)
        return X11Answer::none;
    const X11Answer answer = x11Setup(descriptor, x11Cookie(authority, number), deadline);
    ::close(descriptor);
    return answer;
}

// Whether the platform Qt will use is Wayland: the one this session asks for, else the user's first.
bool usesWayland(const GraphicalSession& session, const QProcessEnvironment& environment) {
    const QString platform =
        session.platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : session.platform;
    return platform.startsWith(QStringLiteral("wayland"));
}

} // namespace

bool GraphicalSession::waylandOffersSeat(const QProcessEnvironment& environment) {
    const std::optional<Globals> globals = askCompositor(environment);
    return !globals || globals->seat;
}

bool GraphicalSession::waylandAnswers(const QProcessEnvironment& environment) {
    const std::optional<Globals> globals = askCompositor(environment);
    return globals && globals->compositor;
}

bool GraphicalSession::x11Answers(const QProcessEnvironment& environment) {
    return askX11(environment, readAuthority(environment)) != X11Answer::none;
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
    if (chosenByArguments) {
        GraphicalSession session;
        session.withoutAuthority = readAuthority(environment).withheld;
        return session;
    }
    // The compositor is asked once, and only when Wayland may be used: for the platform and the seat alike.
    std::optional<std::optional<Globals>> asked;
    const auto compositor = [&]() -> const std::optional<Globals>& {
        if (!asked)
            asked = askCompositor(environment);
        return *asked;
    };
    GraphicalSession session = choosePlatform(environment, waylandPlatform,
                                              [&] { return compositor() && compositor()->compositor; });
    if (session.isAvailable() && !environment.contains(QStringLiteral("QT_IM_MODULE")) &&
        usesWayland(session, environment) && compositor() && !compositor()->seat)
        session.inputModule = QStringLiteral("compose");
    return session;
}

GraphicalSession GraphicalSession::probePlatform(const QProcessEnvironment& environment,
                                                 bool chosenByArguments, bool waylandPlatform) {
    if (chosenByArguments) {
        GraphicalSession session;
        session.withoutAuthority = readAuthority(environment).withheld;
        return session;
    }
    return choosePlatform(environment, waylandPlatform, [&] { return waylandAnswers(environment); });
}

GraphicalSession GraphicalSession::choosePlatform(const QProcessEnvironment& environment,
                                                  bool waylandPlatform,
                                                  const std::function<bool()>& waylandAnswering) {
    GraphicalSession session;
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const QString x11 = environment.value(QStringLiteral("DISPLAY"));
    // Each display is asked at most once, and only when the choice depends on it.
    std::optional<bool> waylandAsked;
    std::optional<bool> x11Asked;
    const auto waylandUp = [&] {
        return *(waylandAsked ? waylandAsked : (waylandAsked = waylandAnswering()));
    };
    // An authority file that is not read leaves Qt's X connection without a cookie: a server that asks
    // for one then refuses the window, so it is as good as none.
    const Authority authority = readAuthority(environment);
    session.withoutAuthority = authority.withheld;
    bool refusedWithoutAuthority = false;
    const auto x11Up = [&] {
        if (!x11Asked) {
            const X11Answer answer = askX11(environment, authority);
            refusedWithoutAuthority = authority.withheld && answer == X11Answer::refused;
            x11Asked = answer == X11Answer::accepted || (answer == X11Answer::refused && !authority.withheld);
        }
        return *x11Asked;
    };
    // A choice of the user's stands, but one that can only be Wayland or X11 needs one of them to answer.
    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) {
        for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts)) {
            const QString name = entry.section(u':', 0, 0);
            if (name.startsWith(QStringLiteral("wayland")) ? waylandUp()
                : name == QStringLiteral("xcb")            ? x11Up()
                                                           : true)
                return session;
        }
    } else if (waylandPlatform && waylandUp()) {
        session.platform = x11Up() ? QStringLiteral("wayland;xcb") : QStringLiteral("wayland");
        return session;
    } else if (x11Up()) {
        session.platform = QStringLiteral("xcb");
        return session;
    }
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: ");
    if (refusedWithoutAuthority)
        session.problem =
            lead +
            QStringLiteral("the X server on DISPLAY (%1) takes no connection without a cookie, and the X "
                           "authority file %2 is not read: it is not a regular file of at most 1 MB.")
                .arg(x11, authority.path);
    else if (chosen.isEmpty() && waylandUp())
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
    // A choice of X11 alone has only the X server to blame.
    else if (wayland.isEmpty() || (!chosen.isEmpty() && !chosen.contains(QStringLiteral("wayland"))))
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
    // The X library reads the file XAUTHORITY names whole and blocking; an empty one stands in for it.
    if (withoutAuthority)
        qputenv("XAUTHORITY", "/dev/null");
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    if (!inputModule.isEmpty())
        qputenv("QT_IM_MODULE", inputModule.toUtf8());
}

} // namespace vorlenk
