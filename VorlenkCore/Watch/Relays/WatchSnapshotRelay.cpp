#include "VorlenkCore/Watch/Relays/WatchSnapshotRelay.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotBuilder.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Watch/Protocol/WatchPayload.h"

#include <QLoggingCategory>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcWatchSnapshot, "vorlenk.watch")

WatchSnapshotRelay::WatchSnapshotRelay(WorkspaceStore& store, QString environment,
                                       WatchLayoutStore& layoutStore, WatchLink& link,
                                       std::chrono::milliseconds interval, Calendar calendar,
                                       std::function<QDateTime()> now)
    : store_(store), environment_(std::move(environment)), layoutStore_(layoutStore), link_(link),
      calendar_(std::move(calendar)), now_(std::move(now)),
      loop_(store, interval, QStringLiteral("snapshot")) {
    loop_.setSend([this]() -> QCoro::Task<> {
        sendSnapshot();
        co_return;
    });
}

WatchSnapshotRelay::~WatchSnapshotRelay() {
    QObject::disconnect(layoutObservation_);
}

void WatchSnapshotRelay::start() {
    loop_.start();
    if (!layoutObservation_)
        layoutObservation_ = QObject::connect(&layoutStore_, &WatchLayoutStore::layoutChanged, &layoutStore_,
                                              [this] { loop_.schedule(); });
}

void WatchSnapshotRelay::resend() {
    lastSent_.reset();
    lastSentLayout_.reset();
    loop_.forgetUndeliverable();
    loop_.schedule();
}

void WatchSnapshotRelay::sendSnapshot() {
    if (!loop_.canDeliver(link_.canSendToWatch()))
        return;
    const QDateTime now = now_();
    const SnapshotContext context = SnapshotContext::at(environment_, store_.dueSoonDays(), now, calendar_);
    const WidgetSnapshot snapshot = WidgetSnapshotBuilder::make(store_.sharedSnapshot(), context);
    const WatchLayout layout = layoutStore_.layout();
    if (lastSent_ && lastSentLayout_ && *lastSentLayout_ == layout) {
        WidgetSnapshot previous = *lastSent_;
        previous.generatedAt = snapshot.generatedAt;
        if (previous == snapshot)
            return;
    }
    try {
        link_.sendContext(WatchPayload::applicationContext(snapshot, layout));
    } catch (const std::exception& error) {
        qCCritical(lcWatchSnapshot, "Watch snapshot send failed: %s", error.what());
        return;
    }
    lastSent_ = snapshot;
    lastSentLayout_ = layout;
}

} // namespace vorlenk
