#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace vorlenk {

// The per-frame driver of an editor motion: while started it runs its body once per display frame (a
// precise timer at the display's 60 Hz pace), and tests step it by hand with tick(). The body is fixed at
// creation and must be given; owners capture themselves weakly in it, so a running ticker never keeps
// them alive. Main thread only.
class FrameTicker : public QObject {
    Q_OBJECT

public:
    static constexpr int frameMilliseconds = 16;

    explicit FrameTicker(std::function<void()> body, QObject* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }
    // One frame: runs the body.
    void tick();

private:
    std::function<void()> body_;
    QTimer timer_;
};

} // namespace vorlenk
