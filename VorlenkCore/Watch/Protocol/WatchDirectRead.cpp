#include "VorlenkCore/Watch/Protocol/WatchDirectRead.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/API/Requests/ClientIdentity.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"

namespace vorlenk {

std::optional<WatchHttpRequest> WatchDirectRead::request(const ID<TaskItem>& taskId,
                                                         const WatchCredential& credential) {
    if (!credential.apiBaseURL || !credential.accessToken || credential.accessToken->isEmpty())
        return std::nullopt;
    return WatchHttpRequest::make("GET", *credential.apiBaseURL, {QStringLiteral("tasks"), taskId.rawValue},
                                  *credential.accessToken, timeoutMs);
}

QCoro::Task<WatchDirectRead::Outcome> WatchDirectRead::read(const ID<TaskItem>& taskId,
                                                            const WatchCredential& credential,
                                                            QNetworkAccessManager& session) {
    const std::optional<WatchHttpRequest> built = request(taskId, credential);
    if (!built)
        co_return Unavailable{};
    const WatchHttpResponse response = co_await built->send(session);
    if (response.status == 426)
        co_return ClientOutdated{
            ClientIdentity::minimumVersion(QByteArrayView(response.body), &response.headers)};
    if (response.status != 200)
        co_return Unavailable{};
    try {
        const TaskWire wire =
            JsonCodec<TaskWire>::decode(CanonicalJson::parse(QByteArrayView(response.body)), {});
        co_return Found{WatchTaskDetailPayload::make(wire)};
    } catch (const std::exception&) {
        // A body that is not one task is the server's fault, not the watch's: the detail stays as it is.
        co_return Unavailable{};
    }
}

QCoro::Task<std::optional<WatchTaskDetailPayload>> WatchDirectRead::fetch(const ID<TaskItem>& taskId,
                                                                          const WatchCredential& credential,
                                                                          QNetworkAccessManager& session) {
    const Outcome outcome = co_await read(taskId, credential, session);
    if (const auto* found = std::get_if<Found>(&outcome))
        co_return found->payload;
    co_return std::nullopt;
}

} // namespace vorlenk
