#pragma once

#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Protocol/WatchMessage.h"

#include <functional>
#include <vector>

namespace vorlenk {

// Takes in what the watch sends, captures and commands, and imports it through the actions its creator
// supplies. Nothing is lost: a capture whose import fails, or a failing command with every later one,
// is kept and tried again when the next item arrives. Main thread only.
class WatchRelayInbox {
public:
    using ImportCapture = std::function<void(const CaptureRequest&)>;
    using ImportCommand = std::function<WatchCommandOutcome(const WatchCommand&)>;

    WatchRelayInbox(ImportCapture importCapture, ImportCommand importCommand);

    void receiveCapture(const CaptureRequest& capture);
    void receiveCommand(const WatchCommand& command);
    // A message from the watch: its capture or command, if it holds one. A value that does not read is
    // logged and dropped, as the watch's own fault; the message's other values are still taken.
    void receive(const WatchMessage& message);
    // Retries everything kept: captures first, then commands in the order they were issued.
    void drain();
    qsizetype pendingCount() const { return qsizetype(captures_.size() + commands_.size()); }

private:
    ImportCapture importCapture_;
    ImportCommand importCommand_;
    std::vector<CaptureRequest> captures_;
    std::vector<WatchCommand> commands_;
};

} // namespace vorlenk
