#include "VorlenkCore/Watch/Relays/WatchRelayInbox.h"

#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Watch/Protocol/WatchPayload.h"

#include <QLoggingCategory>
#include <algorithm>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcWatchInbox, "vorlenk.watch")

namespace {

QString idText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

WatchRelayInbox::WatchRelayInbox(ImportCapture importCapture, ImportCommand importCommand)
    : importCapture_(std::move(importCapture)), importCommand_(std::move(importCommand)) {}

void WatchRelayInbox::receiveCapture(const CaptureRequest& capture) {
    captures_.push_back(capture);
    drain();
}

void WatchRelayInbox::receiveCommand(const WatchCommand& command) {
    commands_.push_back(command);
    drain();
}

void WatchRelayInbox::receive(const WatchMessage& message) {
    try {
        if (const auto capture = WatchPayload::captureRequest(message))
            captures_.push_back(*capture);
    } catch (const JsonError& error) {
        qCWarning(lcWatchInbox, "Watch capture dropped: it does not read (%s)", error.what());
    }
    try {
        if (const auto command = WatchPayload::command(message))
            commands_.push_back(*command);
    } catch (const JsonError& error) {
        qCWarning(lcWatchInbox, "Watch command dropped: it does not read (%s)", error.what());
    }
    drain();
}

void WatchRelayInbox::drain() {
    std::vector<CaptureRequest> kept;
    for (const CaptureRequest& capture : captures_) {
        try {
            importCapture_(capture);
        } catch (const std::exception& error) {
            qCCritical(lcWatchInbox, "Watch capture %s kept for a retry: %s",
                       qUtf8Printable(idText(capture.id)), error.what());
            kept.push_back(capture);
        }
    }
    captures_ = std::move(kept);

    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const WatchCommand& a, const WatchCommand& b) { return a.issuedAt < b.issuedAt; });
    size_t done = 0;
    for (; done < commands_.size(); ++done) {
        try {
            importCommand_(commands_[done]);
        } catch (const std::exception& error) {
            qCCritical(lcWatchInbox, "Watch command %s kept for a retry: %s",
                       qUtf8Printable(idText(commands_[done].id)), error.what());
            break;
        }
    }
    commands_.erase(commands_.begin(), commands_.begin() + qsizetype(done));
}

} // namespace vorlenk
