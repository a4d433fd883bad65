#pragma once

#include "VorlenkCore/Integration/IntentPerforming.h"
#include "VorlenkIntents/MainWindowPresenting.h"

#include <functional>
#include <memory>

namespace vorlenk {

// How intents and entity queries, which are made without arguments, reach the running application:
// the command layer that performs them, what brings a window forward, and what to call after an intent
// changed data. All empty until the application installs them once its stores exist; before that every
// intent fails with workspaceUnavailable and every query answers nothing. Main thread only.
class IntentHost {
public:
    IntentHost() = delete;

    // Replaces all three members at once; an absent value clears its member.
    static void install(std::shared_ptr<IntentPerforming> performer,
                        std::shared_ptr<const MainWindowPresenting> presenter,
                        std::function<void()> afterWrite);

    static IntentPerforming* performer();
    static const MainWindowPresenting* presenter();
    static const std::function<void()>& afterWrite();

    static void setPerformer(std::shared_ptr<IntentPerforming> performer);
    static void setPresenter(std::shared_ptr<const MainWindowPresenting> presenter);
    static void setAfterWrite(std::function<void()> afterWrite);

private:
    static std::shared_ptr<IntentPerforming> performer_;
    static std::shared_ptr<const MainWindowPresenting> presenter_;
    static std::function<void()> afterWrite_;
};

} // namespace vorlenk
