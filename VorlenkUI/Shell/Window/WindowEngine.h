#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <memory>

namespace vorlenk {

// The engine the main window's view runs in, made as early as the program can make it: it starts reading
// the window's view at once, on the engine's own loader thread, so the views are compiled while the
// workspace opens on the main thread and the window made later finds them read. Main thread only.
class WindowEngine {
public:
    WindowEngine();
    WindowEngine(const WindowEngine&) = delete;
    WindowEngine& operator=(const WindowEngine&) = delete;

    QQmlEngine& engine() { return *engine_; }
    // Whether the engine's thread is still reading the window's view.
    bool isReading() const { return ahead_ && ahead_->isLoading(); }

    // The modules the window's first frame imports, Qt's and the features', imported before its view is
    // read. A module that is not among them still imports, later and on the loader's own time.
    static const QStringList& modules();

private:
    std::unique_ptr<QQmlEngine> engine_;
    // Held only so the view being read stays wanted until the window makes it; goes before the engine.
    std::unique_ptr<QQmlComponent> ahead_;
};

} // namespace vorlenk
