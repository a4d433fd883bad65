#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Concurrency/Debounce.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/Capture/Requests/CaptureImportExtras.h"
#include "VorlenkCore/Capture/Requests/CaptureImportOutcome.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Reminders/ReminderImportError.h"
#include "VorlenkCore/Integration/Reminders/ReminderImportResult.h"
#include "VorlenkCore/Integration/Reminders/ReminderSource.h"
#include "VorlenkCore/Settings/RemindersImportSettingsStore.h"
#include "VorlenkSystem/SerialRunGate.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// Carries out the reminders import: the chosen list's incomplete reminders become Inbox tasks, each
// through the capture import under an identity derived from the reminder, so a reminder met again
// (a later run, another machine) is recognised instead of added twice. After each import the reminder
// is deleted, completed or left, as the person chose (a repeating one is always left); a refused delete
// falls back to completing. Imports run one at a time through a gate that opens once after launch;
// activation imports at once, a change in the reminders store 1 s after the last change; background
// runs never speak to the person, only importNow() reports a failure to read. Source calls run on a
// thread of their own; everything else on the main thread.
class ReminderImportCoordinator : public QObject {
    Q_OBJECT

public:
    // Imports one reminder's request into the workspace; may throw MutationError.
    using Importer = std::function<CaptureImportOutcome(const CaptureRequest&, const CaptureImportExtras&)>;

    ReminderImportCoordinator(std::shared_ptr<ReminderSource> source, RemindersImportSettingsStore& settings,
                              Importer importer, std::shared_ptr<const Clock> clock, Calendar calendar,
                              std::chrono::milliseconds debounce = std::chrono::seconds(1),
                              QObject* parent = nullptr);
    ~ReminderImportCoordinator() override;

    ReminderAccess access() const { return source_->access(); }
    bool isOpen() const { return gate_.isOpen(); }
    // Why the last run could not read the reminders; cleared by every run that gets as far as reading.
    const std::optional<ReminderImportError>& lastSourceFailure() const { return lastSourceFailure_; }

    // The source's lists; a failure is logged and thrown as ReminderImportError (source unavailable).
    QCoro::Task<std::vector<ReminderList>> lists();
    // Makes a list and chooses it; the source's error passes on unchanged. Starts no import.
    QCoro::Task<ReminderList> createList(QString title);
    // One import through the gate now; throws the ReminderImportError of a run that could not read.
    QCoro::Task<> importNow();
    // One import through the gate, stopping before the first reminder met at or after the deadline.
    QCoro::Task<ReminderImportResult> runImport(std::optional<QDateTime> deadline = std::nullopt);

    // Opens the gate after the delay and imports then; only the first call does anything.
    void openAfter(std::chrono::milliseconds delay);
    // The application came forward: one import, once the gate is open.
    void activated();
    // The reminders store changed: one import after the debounce, once the gate is open.
    void storeChanged();
    // One import after the debounce; a later call within it starts the delay anew.
    void scheduleImport();
    // Ends once a scheduled import, if any, has finished.
    QCoro::Task<> waitForScheduledImport();

signals:
    // After every run, with its result.
    void imported(vorlenk::ReminderImportResult result);
    // A scheduled import has finished.
    void scheduledImportFinished();

private:
    QCoro::Task<ReminderImportResult> importOnce(std::optional<QDateTime> deadline, std::stop_token stop);
    QCoro::Task<bool> afterAction(ReminderAfterAction action, QString itemIdentifier);
    void importInBackground();

    std::shared_ptr<ReminderSource> source_;
    RemindersImportSettingsStore& settings_;
    Importer importer_;
    std::shared_ptr<const Clock> clock_;
    Calendar calendar_;
    std::chrono::milliseconds debounce_;
    std::unique_ptr<SerialExecutor> worker_;
    SerialRunGate<ReminderImportResult> gate_;
    Debounce debounced_;
    std::optional<ReminderImportError> lastSourceFailure_;
    bool scheduledRunning_ = false;
};

} // namespace vorlenk
