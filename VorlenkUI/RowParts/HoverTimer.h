#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vorlenk {

// A one-shot delay of the hover models. Starting one hands back a handle; a cancelled handle never runs
// its action, even when its time had already come. The default runs on the main thread's event loop;
// tests put in one they fire themselves.
class HoverTimer {
public:
    class Handle {
    public:
        virtual ~Handle() = default;
        virtual void cancel() = 0;
    };
    using Start = std::function<std::shared_ptr<Handle>(std::chrono::milliseconds, std::function<void()>)>;

    // A single-shot timer of the event loop.
    static Start eventLoop();
};

} // namespace vorlenk
