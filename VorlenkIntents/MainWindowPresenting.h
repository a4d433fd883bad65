#pragma once

namespace vorlenk {

// Brings a main window of the running application forward, reopening one when none is visible. The
// application implements it; the intents only call it. Main thread only.
class MainWindowPresenting {
public:
    virtual ~MainWindowPresenting() = default;
    virtual void presentMainWindow() const = 0;
};

} // namespace vorlenk
