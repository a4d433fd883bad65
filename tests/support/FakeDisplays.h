#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

struct wl_display;
struct wl_event_source;

namespace vorlenk::test {

// A local socket of the test's own that plays a display server gone wrong, or an X server that answers:
// what a start meets when a compositor or an X server hangs, dies halfway or is something else. The
// socket is bound at `path` (a leading NUL makes it abstract) and served on a thread of its own.
class FakeDisplaySocket {
public:
    enum class Behaviour {
        // Listens, but its queue is full and nothing is ever taken from it: a connect waits for good.
        neverAccepts,
        // Takes every connection and never says a word.
        silent,
        // Takes every connection and answers bytes that are no protocol.
        garbage,
        // Takes every connection and sends a byte now and then, never a whole message.
        trickles,
        // Answers an X connection setup as a server that refuses it.
        x11Server,
    };

    FakeDisplaySocket(QByteArray path, Behaviour behaviour);
    ~FakeDisplaySocket();
    FakeDisplaySocket(const FakeDisplaySocket&) = delete;
    FakeDisplaySocket& operator=(const FakeDisplaySocket&) = delete;

    bool isListening() const { return listener_ >= 0; }
    // A display number N of this machine that nobody serves, neither at "/tmp/.X11-unix/XN" nor at the
    // abstract socket of that name.
    static int freeX11Display();
    // The abstract socket X display `number` is reached at.
    static QByteArray x11Socket(int number);

private:
    void serve();

    QByteArray path_;
    Behaviour behaviour_;
    int listener_ = -1;
    int filler_ = -1;
    int stop_[2] = {-1, -1};
    std::vector<int> accepted_;
    std::thread thread_;
};

// A Wayland compositor of the test's own that announces the globals asked for and does nothing else:
// enough for what a start asks a compositor before the application object exists.
class FakeCompositor {
public:
    FakeCompositor(const QString& path, bool compositor, bool seat);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    bool isListening() const { return display_ != nullptr; }

private:
    QString path_;
    wl_display* display_ = nullptr;
    int stop_ = -1;
    wl_event_source* stopSource_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace vorlenk::test
