#include "VorlenkCore/API/Profile/FollowUpTemplateService.h"

namespace vorlenk {

JsonValue JsonCodec<FollowUpTemplateService::Write>::encode(const FollowUpTemplateService::Write& write) {
    JsonObject object;
    jsonPut(object, QStringLiteral("name"), write.name);
    jsonPut(object, QStringLiteral("action"), write.action);
    return object;
}

QCoro::Task<std::vector<FollowUpTemplate>> FollowUpTemplateService::list(std::stop_token stop) const {
    const std::shared_ptr<APIClient> client = client_;
    co_return co_await client->send<std::vector<FollowUpTemplate>>(Endpoint::followUpTemplates(), stop);
}

QCoro::Task<FollowUpTemplate> FollowUpTemplateService::create(QString name, CreateTaskAction action,
                                                              std::stop_token stop) const {
    const std::shared_ptr<APIClient> client = client_;
    const Write body{std::move(name), action.json()};
    co_return co_await client->send<FollowUpTemplate>(Endpoint::createFollowUpTemplate(), body, stop);
}

QCoro::Task<FollowUpTemplate> FollowUpTemplateService::update(QString id, std::optional<QString> name,
                                                              std::optional<CreateTaskAction> action,
                                                              std::stop_token stop) const {
    const std::shared_ptr<APIClient> client = client_;
    Write body{std::move(name), std::nullopt};
    if (action)
        body.action = action->json();
    co_return co_await client->send<FollowUpTemplate>(Endpoint::updateFollowUpTemplate(id), body, stop);
}

QCoro::Task<> FollowUpTemplateService::remove(QString id, std::stop_token stop) const {
    const std::shared_ptr<APIClient> client = client_;
    co_await client->sendIgnoringBody(Endpoint::deleteFollowUpTemplate(id), stop);
}

} // namespace vorlenk
