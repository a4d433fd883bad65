#pragma once

#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Watch/Relays/WatchLink.h"
#include "VorlenkCore/Watch/Relays/WatchRelayLoop.h"
#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspace.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

class WorkspaceStore;

// Keeps the watch supplied with its compact copy of the workspace as a ".vlnw" file: after each quiet
// period it builds the copy away from the main thread, skips it when only its build time differs from
// the copy handed over last, writes it atomically into its own folder (keeping the two newest files) and
// hands it to the link. It also answers the watch's requests for one task's detail. Main thread only.
class WatchWorkspaceRelay {
public:
    WatchWorkspaceRelay(WorkspaceStore& store, QString environment, WatchLink& link, QString directory,
                        std::chrono::milliseconds interval, Calendar calendar,
                        std::function<QDateTime()> now);
    ~WatchWorkspaceRelay();
    WatchWorkspaceRelay(const WatchWorkspaceRelay&) = delete;
    WatchWorkspaceRelay& operator=(const WatchWorkspaceRelay&) = delete;

    // "watch-workspace" in the user's cache folder.
    static QString defaultDirectory();
    // "workspace-<milliseconds since 2001-01-01 UTC>.vlnw".
    static QString fileName(const QDateTime& now);

    void start();
    // One send at a time: requests during a send make one more send after it, forced when any was.
    QCoro::Task<> send(bool force);
    // A forced send, not waited for.
    void sendNow();
    // The next send goes out even when nothing changed; a missing watch app is logged again.
    void resend();
    // Ends once the send waiting for its interval has run.
    QCoro::Task<> settle();
    WatchDetailReply answerDetailRequest(const ID<TaskItem>& taskId, const QString& environment) const;

    const std::optional<WatchWorkspace>& lastSent() const { return lastSent_; }

private:
    QCoro::Task<> performSend(bool force);

    WorkspaceStore& store_;
    QString environment_;
    WatchLink& link_;
    QString directory_;
    Calendar calendar_;
    std::function<QDateTime()> now_;
    WatchRelayLoop loop_;
    std::optional<WatchWorkspace> lastSent_;
    bool sending_ = false;
    std::optional<bool> sendAgain_;
    std::shared_ptr<SerialExecutor> background_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vorlenk
