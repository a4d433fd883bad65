/*
 * Packs the application's services into the callbacks a background run goes through around sync,
 * then hands them over with the sync engine, the scheduler and the clock. The callbacks capture
 * this as a plain pointer, so the coordinator must not be used after these services are gone.
 */
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkSystem/AppServices.h"

namespace vorlenk {

std::unique_ptr<BackgroundCoordinator>
AppServices::makeBackgroundCoordinator(std::shared_ptr<BackgroundTaskScheduling> scheduler) {
    // A workspace that could not be opened takes in nothing: what is queued waits for one that opens.
    const bool active = !options_.ephemeral && !openFailureReason_;
    BackgroundCoordinator::Steps steps;
    // Each step is a coroutine lambda that reads its captures through the closure, so the closure
    // must outlive the call; the coordinator keeps them as members. A failed reload is logged and
    // swallowed, so the later steps still run.
    steps.reloadStore = [this]() -> QCoro::Task<> {
        try {
            store_->sweepTrashAndLoad();
        } catch (const std::exception& error) {
            qCCritical(lcSync, "Store reload after a background cycle failed: %s", error.what());
        }
        co_return;
    };
    steps.importCaptureQueue = [this]() -> QCoro::Task<int> {
        if (!captureImport_)
            co_return 0;
        const int imported = co_await captureImport_->importNow();
        co_return imported;
    };
    steps.importReminders = [this, active](QDateTime deadline) -> QCoro::Task<int> {
        if (!active)
            co_return 0;
        try {
            const ReminderImportResult result = co_await reminderImport_->runImport(deadline);
            co_return static_cast<int>(result.imported);
        } catch (const std::exception& error) {
            // A failed import counts as zero, so it cannot by itself cause the push that follows
            // imports.
            qCWarning(lcReminders, "Background reminders import failed: %s", error.what());
            co_return 0;
        }
    };
    steps.reconcileNotifications = [this]() -> QCoro::Task<> {
        if (notificationScheduler_)
            notificationScheduler_->reconcile();
        co_return;
    };
    steps.writeWidgetSnapshot = [this, active]() -> QCoro::Task<> {
        if (active)
            widgetSnapshotWriter_->writeNow();
        co_return;
    };
    std::shared_ptr<const Clock> clock = clock_;
    return std::make_unique<BackgroundCoordinator>(
        syncEngine_, std::move(steps), std::move(scheduler), [clock] { return clock->now(); },
        SyncPolicy{}.reconcileInterval);
}

} // namespace vorlenk
