#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/Watch/Relays/WatchLayoutStore.h"
#include "VorlenkCore/Watch/Relays/WatchLink.h"
#include "VorlenkCore/Watch/Relays/WatchRelayLoop.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

class WorkspaceStore;

// Keeps the watch's glanceable state current: the widget snapshot for the relay's environment and the
// watch layout, handed over as the application context a quiet interval after a change, and not at all
// when only the snapshot's build time changed. Main thread only.
class WatchSnapshotRelay {
public:
    WatchSnapshotRelay(WorkspaceStore& store, QString environment, WatchLayoutStore& layoutStore,
                       WatchLink& link, std::chrono::milliseconds interval, Calendar calendar,
                       std::function<QDateTime()> now);
    ~WatchSnapshotRelay();
    WatchSnapshotRelay(const WatchSnapshotRelay&) = delete;
    WatchSnapshotRelay& operator=(const WatchSnapshotRelay&) = delete;

    void start();
    // The next send goes out whatever went before; a missing watch app is logged again.
    void resend();
    void sendSnapshot();
    QCoro::Task<> settle() { return loop_.settled(); }

private:
    WorkspaceStore& store_;
    QString environment_;
    WatchLayoutStore& layoutStore_;
    WatchLink& link_;
    Calendar calendar_;
    std::function<QDateTime()> now_;
    WatchRelayLoop loop_;
    std::optional<WidgetSnapshot> lastSent_;
    std::optional<WatchLayout> lastSentLayout_;
    QMetaObject::Connection layoutObservation_;
};

} // namespace vorlenk
