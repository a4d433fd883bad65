#include "support/FakeDisplays.h"

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>

namespace vorlenk::test {

namespace {

sockaddr_un addressOf(const QByteArray& path, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t size = std::min(std::size_t(path.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path, path.constData(), size);
    length = socklen_t(offsetof(sockaddr_un, sun_path) + size);
    return address;
}

int listenAt(const QByteArray& path, int backlog) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    socklen_t length = 0;
    const sockaddr_un address = addressOf(path, length);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(descriptor, backlog) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int connectTo(const QByteArray& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    socklen_t length = 0;
    const sockaddr_un address = addressOf(path, length);
    if (descriptor >= 0 && ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return descriptor;
    if (descriptor >= 0)
        ::close(descriptor);
    return -1;
}

void bindNothing(wl_client* client, void* data, uint32_t version, uint32_t id) {
    wl_resource_create(client, static_cast<const wl_interface*>(data), int(version), id);
}

} // namespace

FakeDisplaySocket::FakeDisplaySocket(QByteArray path, Behaviour behaviour)
    : path_(std::move(path)), behaviour_(behaviour) {
    // A queue of none is full after one connection, which the socket makes itself and never takes.
    listener_ = listenAt(path_, behaviour_ == Behaviour::neverAccepts ? 0 : 16);
    if (listener_ < 0)
        return;
    if (behaviour_ == Behaviour::neverAccepts) {
        filler_ = connectTo(path_);
        return;
    }
    if (::pipe2(stop_, O_CLOEXEC) != 0)
        return;
    thread_ = std::thread([this] { serve(); });
}

FakeDisplaySocket::~FakeDisplaySocket() {
    if (thread_.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(stop_[1], &stop, 1);
        thread_.join();
    }
    for (int descriptor : accepted_)
        ::close(descriptor);
    for (int descriptor : {filler_, listener_, stop_[0], stop_[1]})
        if (descriptor >= 0)
            ::close(descriptor);
    if (!path_.startsWith('\0'))
        QFile::remove(QFile::decodeName(path_));
}

void FakeDisplaySocket::serve() {
    // A garbage answer: no Wayland header names a live object with these sizes, no X reply starts so.
    const QByteArray garbage(64, '\xff');
    // An X server's refusal: Failed, a reason of 2 bytes, protocol 11.0, 1 word of data.
    const QByteArray refusal("\0\x02\x0b\0\0\0\x01\0no\0\0", 12);
    for (;;) {
        std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (int descriptor : accepted_)
            watched.push_back({descriptor, POLLIN, 0});
        // A trickle sends its next byte when nothing else happens for a while.
        const int ready =
            ::poll(watched.data(), nfds_t(watched.size()), behaviour_ == Behaviour::trickles ? 200 : -1);
        if (ready < 0 && errno != EINTR)
            return;
        if (watched[0].revents)
            return;
        if (ready == 0) {
            for (int descriptor : accepted_)
                ::send(descriptor, "\x01", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            continue;
        }
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client >= 0) {
                accepted_.push_back(client);
                if (behaviour_ == Behaviour::garbage)
                    ::send(client, garbage.constData(), std::size_t(garbage.size()), MSG_NOSIGNAL);
            }
        }
        for (std::size_t index = 2; index < watched.size(); ++index) {
            if (!(watched[index].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[512];
            const ssize_t read = ::recv(watched[index].fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (read > 0 && behaviour_ == Behaviour::x11Server)
                ::send(watched[index].fd, refusal.constData(), std::size_t(refusal.size()), MSG_NOSIGNAL);
            if (read == 0) {
                ::close(watched[index].fd);
                std::erase(accepted_, watched[index].fd);
            }
        }
    }
}

int FakeDisplaySocket::freeX11Display() {
    // Suites run side by side each look for a number: starting from one of the process's own, two of
    // them seldom pick the same one between the look and their first socket.
    const int first = int(::getpid() % 1000);
    for (int step = 0; step < 1000; ++step) {
        const int number = 4711 + (first + step) % 1000;
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        const int probe = connectTo(x11Socket(number));
        if (probe >= 0) {
            ::close(probe);
            continue;
        }
        return number;
    }
    return -1;
}

QByteArray FakeDisplaySocket::x11Socket(int number) {
    return QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(number);
}

FakeCompositor::FakeCompositor(const QString& path, bool compositor, bool seat) : path_(path) {
    const int listener = listenAt(QFile::encodeName(path), 16);
    if (listener < 0)
        return;
    display_ = wl_display_create();
    if (!display_ || wl_display_add_socket_fd(display_, listener) != 0) {
        ::close(listener);
        if (display_)
            wl_display_destroy(display_);
        display_ = nullptr;
        return;
    }
    if (compositor)
        wl_global_create(display_, &wl_compositor_interface, 4,
                         const_cast<wl_interface*>(&wl_compositor_interface), bindNothing);
    if (seat)
        wl_global_create(display_, &wl_seat_interface, 5, const_cast<wl_interface*>(&wl_seat_interface),
                         bindNothing);
    // The display's own run loop misses a terminate asked before it starts, and the destructor then
    // waits on it for ever: the loop here stops on a flag, woken by a descriptor that stays readable.
    stop_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wl_event_loop* loop = wl_display_get_event_loop(display_);
    stopSource_ = wl_event_loop_add_fd(
        loop, stop_, WL_EVENT_READABLE, [](int, uint32_t, void*) { return 0; }, nullptr);
    thread_ = std::thread([display = display_, loop, stopping = &stopping_] {
        while (!stopping->load()) {
            wl_display_flush_clients(display);
            wl_event_loop_dispatch(loop, -1);
        }
    });
}

FakeCompositor::~FakeCompositor() {
    if (display_) {
        stopping_ = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stop_, &one, sizeof one);
        thread_.join();
        if (stopSource_)
            wl_event_source_remove(stopSource_);
        wl_display_destroy(display_);
        ::close(stop_);
    }
    QFile::remove(path_);
}

} // namespace vorlenk::test
