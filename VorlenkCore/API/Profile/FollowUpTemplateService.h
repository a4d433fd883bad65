#pragma once

#include "VorlenkCore/API/Profile/FollowUpTemplate.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace vorlenk {

// The account's follow-up templates on the server: list, create, update, delete, one request each,
// nothing kept here. Failures reach the caller as the client reports them (APIError, a reply that does
// not read as templates included: one bad element fails the whole list). A plain value; copies share
// the client.
class FollowUpTemplateService {
public:
    explicit FollowUpTemplateService(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

    const std::shared_ptr<APIClient>& client() const { return client_; }

    // In the server's order.
    QCoro::Task<std::vector<FollowUpTemplate>> list(std::stop_token stop) const;
    QCoro::Task<FollowUpTemplate> create(QString name, CreateTaskAction action, std::stop_token stop) const;
    // A merge patch: only what is given is sent, so a rename leaves the action alone and the other way
    // round; with neither the body is the empty object.
    QCoro::Task<FollowUpTemplate> update(QString id, std::optional<QString> name,
                                         std::optional<CreateTaskAction> action, std::stop_token stop) const;
    // Succeeds on any success status; the reply body is not read.
    QCoro::Task<> remove(QString id, std::stop_token stop) const;

    // The request body of create and update: members that are none are left out, never sent as null.
    struct Write {
        std::optional<QString> name;
        std::optional<AnyJSON> action;
        bool operator==(const Write&) const = default;
    };

private:
    std::shared_ptr<APIClient> client_;
};

template <> struct JsonCodec<FollowUpTemplateService::Write> {
    static JsonValue encode(const FollowUpTemplateService::Write& write);
};

} // namespace vorlenk
