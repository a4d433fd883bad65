// The repeat-rule push of a sync cycle: planned again from the template row, sent by its mode, its

#include "VorlenkCore/API/Errors/CaughtError.h"
// answer recorded, definite refusals settled here, everything else failed back to the push loop.
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Sync/Rules/RecurrenceSyncError.h"
#include "VorlenkCore/Sync/Rules/RulePush.h"
#include "VorlenkCore/Sync/Rules/RuleRejection.h"
#include "VorlenkCore/Sync/Rules/RuleWriters.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/Writers/TaskTreeDeletion.h"

namespace vorlenk {

namespace {

const QString sourceFailedMessage = QStringLiteral("The task could not be sent, so it cannot repeat.");

QCoro::Task<RecurrenceReply> createRule(std::shared_ptr<RemoteSyncAPI> api, ID<TaskItem> source,
                                        RecurrenceWriteBody body) {
    // Once sent, a create is seen through: the cycle's stop does not abort it.
    co_return co_await api->putRecurrence(std::move(source), std::move(body), std::stop_token());
}

} // namespace

QCoro::Task<> SyncCycle::pushRule(PendingPush row, std::stop_token stop) const {
    const SyncPolicy rulePolicy = policy;
    auto planning = readDetached([id = row.id, rulePolicy](Connection& db) -> std::optional<RulePush> {
        const std::optional<Synced<TaskItem>> templateRow = TaskQueries::fetchSynced(db, ID<TaskItem>(id));
        if (!templateRow)
            return std::nullopt;
        return RulePush::plan(*templateRow, rulePolicy, db);
    });
    const std::optional<RulePush> push = co_await std::move(planning);
    if (!push)
        co_return;

    const ID<TaskItem> templateId = push->templateId;
    const qint64 rev = push->rev;
    const auto& mode = push->mode.value;
    auto writeNow = [this](auto body) { return writeDetached(std::move(body)); };

    std::exception_ptr error;
    try {
        if (const auto* create = std::get_if<RulePush::Mode::Create>(&mode)) {
            if (!push->body)
                throw RecurrenceSyncError(templateId.rawValue);
            auto request = createRule(api, create->source, *push->body);
            const RecurrenceReply reply = co_await std::move(request);
            const QDateTime at = now();
            auto task = writeNow([reply, templateId, rev, at](Connection& db) {
                RuleWriters::applyRuleReply(reply, templateId, rev, at, db);
            });
            co_await std::move(task);
        } else if (std::holds_alternative<RulePush::Mode::Edit>(mode)) {
            if (!push->body)
                throw RecurrenceSyncError(templateId.rawValue);
            const RecurrenceReply reply = co_await api->putRecurrence(templateId, *push->body, stop);
            const QDateTime at = now();
            auto task = writeNow([reply, templateId, rev, at](Connection& db) {
                RuleWriters::applyRuleReply(reply, templateId, rev, at, db);
            });
            co_await std::move(task);
        } else if (std::holds_alternative<RulePush::Mode::Stop>(mode) ||
                   std::holds_alternative<RulePush::Mode::DiscardRemote>(mode)) {
            std::exception_ptr stopError;
            try {
                co_await api->stopRecurrence(templateId, false, stop);
            } catch (...) {
                stopError = std::current_exception();
            }
            // A series the server no longer knows is as good as stopped.
            if (stopError && !isNotFound(stopError))
                std::rethrow_exception(stopError);
            const QDateTime at = now();
            auto task = writeNow([templateId, rev, at](Connection& db) {
                RuleWriters::acknowledgeStop(templateId, rev, at, db);
            });
            co_await std::move(task);
        } else if (const auto* failed = std::get_if<RulePush::Mode::SourceFailed>(&mode)) {
            const QString message = failed->message.value_or(sourceFailedMessage);
            const QDateTime at = now();
            auto task = writeNow([templateId, message, rulePolicy, at](Connection& db) {
                RuleWriters::discardSeries(templateId, message, rulePolicy, at, db);
            });
            co_await std::move(task);
        } else if (std::holds_alternative<RulePush::Mode::Discard>(mode)) {
            auto task = writeNow(
                [templateId](Connection& db) { TaskTreeDeletion::deleteTaskTree(db, templateId.rawValue); });
            co_await std::move(task);
        }
        // WaitForSource: nothing this time; the rule stays pending.
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return;

    const std::optional<RuleRejection> rejection = ruleRejectionOf(error);
    if (!rejection)
        std::rethrow_exception(error);
    const QString message = caughtErrorText(error);

    // The server's template, or none when it has none (404).
    auto fetchTemplate = [this, templateId, stop]() -> QCoro::Task<std::optional<TaskWire>> {
        std::exception_ptr fetchError;
        try {
            co_return co_await api->getRecurrenceTemplate(templateId, stop);
        } catch (...) {
            fetchError = std::current_exception();
        }
        if (!isNotFound(fetchError))
            std::rethrow_exception(fetchError);
        co_return std::nullopt;
    };

    if (std::holds_alternative<RulePush::Mode::Create>(mode)) {
        std::optional<TaskWire> server;
        if (*rejection == RuleRejection::conflict) {
            auto fetching = fetchTemplate();
            server = co_await std::move(fetching);
        }
        const QDateTime at = now();
        if (server) {
            const RecurrenceReply reply{templateId.rawValue, std::nullopt, server, {}, {}, {}};
            auto task = writeNow([reply, templateId, rev, at](Connection& db) {
                RuleWriters::applyRuleReply(reply, templateId, rev, at, db);
            });
            co_await std::move(task);
        } else {
            auto task = writeNow([templateId, message, rulePolicy, at](Connection& db) {
                RuleWriters::discardSeries(templateId, message, rulePolicy, at, db);
            });
            co_await std::move(task);
        }
    } else if (std::holds_alternative<RulePush::Mode::Edit>(mode)) {
        std::optional<TaskWire> server;
        if (*rejection != RuleRejection::notFound) {
            auto fetching = fetchTemplate();
            server = co_await std::move(fetching);
        }
        const QDateTime at = now();
        auto task = writeNow([templateId, rev, server, at](Connection& db) {
            RuleWriters::settleRejectedEdit(templateId, rev, server, at, db);
        });
        co_await std::move(task);
    } else if (std::holds_alternative<RulePush::Mode::Stop>(mode) ||
               std::holds_alternative<RulePush::Mode::DiscardRemote>(mode)) {
        const QDateTime at = now();
        auto task = writeNow(
            [templateId, rev, at](Connection& db) { RuleWriters::acknowledgeStop(templateId, rev, at, db); });
        co_await std::move(task);
    }
}

} // namespace vorlenk
