#include "VorlenkCore/Watch/Protocol/WatchCommandDirectSend.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Watch/Protocol/WatchEdit.h"

namespace vorlenk {

namespace {

QString stamp(const QDateTime& instant) {
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
}

struct Patch {
    QString kind;
    QString id;
    JsonObject body;
};

std::optional<Patch> patchOf(const WatchCommand& command) {
    const QString tasks = QStringLiteral("tasks");
    return std::visit(
        Overloaded{
            [&](const WatchCommand::SetCompleted& a) -> std::optional<Patch> {
                return Patch{
                    tasks,
                    a.task.rawValue,
                    {{"isCompleted", a.completed},
                     {"completedAt", a.completed ? JsonValue(stamp(command.issuedAt)) : JsonValue()}}};
            },
            [&](const WatchCommand::MarkReviewed& a) -> std::optional<Patch> {
                return Patch{QStringLiteral("projects"),
                             a.project.rawValue,
                             {{"lastReviewedAt", stamp(command.issuedAt)}}};
            },
            [&](const WatchCommand::SetFlagged& a) -> std::optional<Patch> {
                return Patch{tasks, a.task.rawValue, {{"isFlagged", a.flagged}}};
            },
            [&](const WatchCommand::Rename& a) -> std::optional<Patch> {
                const auto title = WatchEdit::title(a.to);
                if (!title)
                    return std::nullopt;
                return Patch{tasks, a.task.rawValue, {{"title", *title}}};
            },
            [&](const WatchCommand::SetNotes& a) -> std::optional<Patch> {
                return Patch{tasks, a.task.rawValue, {{"notes", WatchEdit::notes(a.to).value_or(QString())}}};
            },
            [](const auto&) -> std::optional<Patch> { return std::nullopt; },
        },
        command.action);
}

} // namespace

std::optional<WatchHttpRequest> WatchCommandDirectSend::request(const WatchCommand& command,
                                                                const WatchCredential& credential) {
    if (!credential.apiBaseURL || !credential.accessToken || credential.accessToken->isEmpty())
        return std::nullopt;
    const std::optional<Patch> patch = patchOf(command);
    if (!patch)
        return std::nullopt;
    WatchHttpRequest request =
        WatchHttpRequest::make("PATCH", *credential.apiBaseURL, {patch->kind, patch->id},
                               *credential.accessToken, WatchDirectSend::timeoutMs);
    request.request.setRawHeader("Content-Type", contentType);
    request.body = CanonicalJson::write(patch->body);
    return request;
}

QCoro::Task<WatchDirectSend::Outcome> WatchCommandDirectSend::send(const WatchCommand& command,
                                                                   const WatchCredential& credential,
                                                                   QNetworkAccessManager& session) {
    co_return co_await WatchDirectSend::perform(request(command, credential), session);
}

} // namespace vorlenk
