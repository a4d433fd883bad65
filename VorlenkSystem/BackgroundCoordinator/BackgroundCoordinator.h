#pragma once

#include "VorlenkCore/Sync/Background/BackgroundRefreshing.h"
#include "VorlenkSystem/BackgroundCoordinator/BackgroundTaskScheduling.h"

#include <QCoroTask>
#include <QDateTime>
#include <functional>
#include <memory>
#include <stop_token>

namespace vorlenk {

// What the program does with time it gets while no window is in front: pushes pending changes when the
// window goes (the flush), runs a short budgeted sync with the local upkeep when a periodic background
// run starts (the refresh), runs a full sync when the last full pull is older than the reconcile interval
// (the reconcile), and asks for the next runs. It drives sync only through the engine's background face
// and does its upkeep through five steps; when the steps imported something it pushes once more. Keeps
// no state between calls. Main thread only; no operation throws.
class BackgroundCoordinator {
public:
    struct Steps {
        std::function<QCoro::Task<>()> reloadStore;
        // The number of captures imported.
        std::function<QCoro::Task<int>()> importCaptureQueue;
        // The number of reminders imported before the deadline.
        std::function<QCoro::Task<int>(QDateTime deadline)> importReminders;
        std::function<QCoro::Task<>()> reconcileNotifications;
        std::function<QCoro::Task<>()> writeWidgetSnapshot;
    };

    BackgroundCoordinator(std::shared_ptr<BackgroundRefreshing> sync, Steps steps,
                          std::shared_ptr<BackgroundTaskScheduling> scheduler, std::function<QDateTime()> now,
                          double reconcileInterval);

    QCoro::Task<> didBecomeActive();
    QCoro::Task<> willResignActive();
    // Background state, the next requests, then the flush.
    QCoro::Task<RefreshOutcome> didEnterBackground(std::stop_token stop = {});
    QCoro::Task<RefreshOutcome> flush(std::stop_token stop = {});
    QCoro::Task<RefreshOutcome> refresh(std::stop_token stop = {});
    QCoro::Task<RefreshOutcome> reconcile(std::stop_token stop = {});

    static QString describe(const RefreshOutcome& outcome);

private:
    struct StateRead {
        std::optional<BackgroundSyncState> ready;
        RefreshOutcome unavailable;
    };

    QCoro::Task<> readState(StateRead& read);
    QCoro::Task<> runSteps(bool pushAfterImport, std::stop_token stop);
    QCoro::Task<> scheduleNextRequests();

    std::shared_ptr<BackgroundRefreshing> sync_;
    Steps steps_;
    std::shared_ptr<BackgroundTaskScheduling> scheduler_;
    std::function<QDateTime()> now_;
    double reconcileInterval_;
};

} // namespace vorlenk
