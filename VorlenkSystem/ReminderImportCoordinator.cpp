#include "VorlenkSystem/ReminderImportCoordinator.h"

#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Reminders/ReminderImport.h"
#include "VorlenkCore/Mutations/MutationError.h"

#include <QCoroSignal>
#include <QPointer>

namespace vorlenk {

namespace {

ReminderImportResult stopped(ReminderImportResult::Stop stop) {
    ReminderImportResult result;
    result.stop = stop;
    return result;
}

const char* stopName(const std::optional<ReminderImportResult::Stop>& stop) {
    if (!stop)
        return "nil";
    switch (*stop) {
    case ReminderImportResult::Stop::inactive:
        return "inactive";
    case ReminderImportResult::Stop::readOnly:
        return "readOnly";
    case ReminderImportResult::Stop::interrupted:
        return "interrupted";
    case ReminderImportResult::Stop::sourceFailed:
        return "sourceFailed";
    }
    return "nil";
}

} // namespace

ReminderImportCoordinator::ReminderImportCoordinator(std::shared_ptr<ReminderSource> source,
                                                     RemindersImportSettingsStore& settings,
                                                     Importer importer, std::shared_ptr<const Clock> clock,
                                                     Calendar calendar, std::chrono::milliseconds debounce,
                                                     QObject* parent)
    : QObject(parent), source_(std::move(source)), settings_(settings), importer_(std::move(importer)),
      clock_(std::move(clock)), calendar_(std::move(calendar)), debounce_(debounce),
      worker_(SerialExecutor::onOwnThread(QStringLiteral("vorlenk.reminders"))) {}

ReminderImportCoordinator::~ReminderImportCoordinator() {
    // An import still going stops before its next reminder and ends here, while the source's thread and
    // the workspace are still there; a scheduled one never begins. Nobody hears of it: the coordinator is
    // going away.
    blockSignals(true);
    debounced_.cancel();
    gate_.stop();
    gate_.settle();
}

QCoro::Task<std::vector<ReminderList>> ReminderImportCoordinator::lists() {
    const std::shared_ptr<ReminderSource> source = source_;
    auto read = [source] { return source->lists(); };
    try {
        std::vector<ReminderList> found = co_await worker_->run(std::move(read));
        co_return found;
    } catch (const std::exception& error) {
        qCWarning(lcReminders, "Could not read the Reminders lists: %s", error.what());
        throw ReminderImportError::sourceUnavailable(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<ReminderList> ReminderImportCoordinator::createList(QString title) {
    const std::shared_ptr<ReminderSource> source = source_;
    auto make = [source, title] { return source->createList(title); };
    const ReminderList made = co_await worker_->run(std::move(make));
    settings_.select(made);
    co_return made;
}

QCoro::Task<> ReminderImportCoordinator::importNow() {
    const ReminderImportResult result = co_await runImport();
    if (result.stop == ReminderImportResult::Stop::sourceFailed && lastSourceFailure_) {
        const ReminderImportError failure = *lastSourceFailure_;
        lastSourceFailure_.reset();
        throw failure;
    }
}

QCoro::Task<ReminderImportResult> ReminderImportCoordinator::runImport(std::optional<QDateTime> deadline) {
    const QPointer<ReminderImportCoordinator> self(this);
    SerialRunGate<ReminderImportResult>::Job job =
        [self, deadline](std::stop_token stop) -> QCoro::Task<ReminderImportResult> {
        if (!self)
            co_return stopped(ReminderImportResult::Stop::inactive);
        const ReminderImportResult result = co_await self->importOnce(deadline, stop);
        if (self)
            emit self->imported(result);
        co_return result;
    };
    const ReminderImportResult result = co_await gate_.run(std::move(job));
    co_return result;
}

void ReminderImportCoordinator::importInBackground() {
    runImport();
}

void ReminderImportCoordinator::openAfter(std::chrono::milliseconds delay) {
    const QPointer<ReminderImportCoordinator> self(this);
    gate_.launch(delay, [self] {
        if (self)
            self->importInBackground();
    });
}

void ReminderImportCoordinator::activated() {
    if (gate_.isOpen())
        importInBackground();
}

void ReminderImportCoordinator::storeChanged() {
    if (gate_.isOpen())
        scheduleImport();
}

void ReminderImportCoordinator::scheduleImport() {
    const QPointer<ReminderImportCoordinator> self(this);
    debounced_.schedule(debounce_, [self] {
        if (!self)
            return;
        self->scheduledRunning_ = true;
        [](QPointer<ReminderImportCoordinator> owner) -> QCoro::Task<> {
            co_await owner->runImport();
            if (owner) {
                owner->scheduledRunning_ = false;
                emit owner->scheduledImportFinished();
            }
        }(self);
    });
}

QCoro::Task<> ReminderImportCoordinator::waitForScheduledImport() {
    co_await debounced_.settled();
    const QPointer<ReminderImportCoordinator> self(this);
    while (self && self->scheduledRunning_)
        co_await qCoro(this, &ReminderImportCoordinator::scheduledImportFinished);
}

QCoro::Task<ReminderImportResult> ReminderImportCoordinator::importOnce(std::optional<QDateTime> deadline,
                                                                        std::stop_token stop) {
    const std::optional<ReminderList> chosen = settings_.list();
    if (!settings_.isEnabled() || source_->access() != ReminderAccess::granted || !chosen)
        co_return stopped(ReminderImportResult::Stop::inactive);
    lastSourceFailure_.reset();
    const std::shared_ptr<ReminderSource> source = source_;

    std::vector<ReminderList> lists;
    try {
        auto read = [source] { return source->lists(); };
        lists = co_await worker_->run(std::move(read));
    } catch (const std::exception& error) {
        qCWarning(lcReminders, "Could not read Reminders: %s", error.what());
        lastSourceFailure_ = ReminderImportError::sourceUnavailable(QString::fromUtf8(error.what()));
        co_return stopped(ReminderImportResult::Stop::sourceFailed);
    }
    const std::optional<ReminderList> list = settings_.resolveList(lists);
    if (!list) {
        qCInfo(lcReminders, "The Reminders import list is gone; nothing imported");
        lastSourceFailure_ = ReminderImportError::listUnavailable();
        co_return stopped(ReminderImportResult::Stop::sourceFailed);
    }
    std::vector<ImportedReminder> reminders;
    try {
        auto fetch = [source, id = list->id] { return source->fetchIncomplete(id); };
        reminders = co_await worker_->run(std::move(fetch));
    } catch (const std::exception& error) {
        qCWarning(lcReminders, "Could not read Reminders: %s", error.what());
        lastSourceFailure_ = ReminderImportError::sourceUnavailable(QString::fromUtf8(error.what()));
        co_return stopped(ReminderImportResult::Stop::sourceFailed);
    }

    ReminderImportResult result;
    {
        const SignpostInterval interval(QStringLiteral("reminders.import"));
        for (const ImportedReminder& reminder : reminders) {
            if (stop.stop_requested() || (deadline && clock_->now() >= *deadline)) {
                result.stop = ReminderImportResult::Stop::interrupted;
                break;
            }
            const ReminderImportPlan plan =
                ReminderImport::plan(reminder, settings_.afterImport(), clock_->now(), calendar_);
            CaptureImportOutcome outcome;
            try {
                outcome = importer_(plan.request, plan.extras);
            } catch (const MutationError& error) {
                if (error.is<MutationError::RanksResyncing>()) {
                    result.stop = ReminderImportResult::Stop::interrupted;
                    break;
                }
                // Nothing more can be written: the rest waits for a workspace that takes writes again.
                if (error.is<MutationError::ReadOnly>()) {
                    result.stop = ReminderImportResult::Stop::readOnly;
                    break;
                }
                qCWarning(lcReminders, "Could not import a reminder: %s", error.what());
                continue;
            } catch (const std::exception& error) {
                qCWarning(lcReminders, "Could not import a reminder: %s", error.what());
                continue;
            }
            if (std::holds_alternative<CaptureImportOutcome::NothingToAdd>(outcome.value))
                continue;
            if (std::holds_alternative<CaptureImportOutcome::Imported>(outcome.value))
                ++result.imported;
            else
                ++result.skipped;
            const bool done = co_await afterAction(plan.afterAction, reminder.itemIdentifier);
            if (!done)
                ++result.afterActionFailures;
        }
    }
    if (result.imported + result.afterActionFailures > 0 || result.stop)
        qCInfo(lcReminders,
               "Reminders import: %lld imported, %lld already there, %lld after-action failures, stop %s",
               static_cast<long long>(result.imported), static_cast<long long>(result.skipped),
               static_cast<long long>(result.afterActionFailures), stopName(result.stop));
    if (!result.stop && stop.stop_requested())
        result.stop = ReminderImportResult::Stop::interrupted;
    co_return result;
}

QCoro::Task<bool> ReminderImportCoordinator::afterAction(ReminderAfterAction action, QString itemIdentifier) {
    const std::shared_ptr<ReminderSource> source = source_;
    auto completeIt = [source, itemIdentifier] { source->complete(itemIdentifier); };
    switch (action) {
    case ReminderAfterAction::leave:
        co_return true;
    case ReminderAfterAction::remove: {
        auto removeIt = [source, itemIdentifier] { source->remove(itemIdentifier); };
        try {
            co_await worker_->run(std::move(removeIt));
            co_return true;
        } catch (const std::exception& error) {
            qCInfo(lcReminders, "Delete refused, marking completed: %s", error.what());
        }
        break;
    }
    case ReminderAfterAction::complete:
        break;
    }
    try {
        co_await worker_->run(std::move(completeIt));
        co_return true;
    } catch (const std::exception& error) {
        qCWarning(lcReminders, "Reminder after-action failed: %s", error.what());
        co_return false;
    }
}

} // namespace vorlenk

#include "moc_ReminderImportCoordinator.cpp"
