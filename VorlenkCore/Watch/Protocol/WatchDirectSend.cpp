#include "VorlenkCore/Watch/Protocol/WatchDirectSend.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/API/Requests/ClientIdentity.h"
#include "VorlenkCore/Capture/Text/CaptureLines.h"
#include "VorlenkCore/Dates/LocalDayString.h"

#include <QStringList>

namespace vorlenk {

std::optional<WatchHttpRequest> WatchDirectSend::request(const CaptureRequest& capture,
                                                         const WatchCredential& credential,
                                                         const Calendar& calendar) {
    if (!credential.apiBaseURL || !credential.accessToken || credential.accessToken->isEmpty())
        return std::nullopt;
    const CaptureLines::Split split = CaptureLines::split(capture.text);
    QStringList notes;
    if (split.notes && !split.notes->isEmpty())
        notes.append(*split.notes);
    if (capture.notes) {
        const QString trimmed = capture.notes->trimmed();
        if (!trimmed.isEmpty())
            notes.append(trimmed);
    }
    JsonObject body{{"title", split.line}};
    if (!notes.isEmpty())
        body.insert("notes", notes.join(QStringLiteral("\n\n")));
    WatchHttpRequest request =
        WatchHttpRequest::make("PUT", *credential.apiBaseURL,
                               {QStringLiteral("tasks"), capture.id.toString(QUuid::WithoutBraces).toLower()},
                               *credential.accessToken, timeoutMs);
    request.request.setRawHeader("Content-Type", "application/json");
    request.request.setRawHeader("X-Vorlenk-Capture-Date",
                                 localDayString(capture.createdAt, calendar).toLatin1());
    request.body = CanonicalJson::write(body);
    return request;
}

QCoro::Task<WatchDirectSend::Outcome> WatchDirectSend::send(const CaptureRequest& capture,
                                                            const WatchCredential& credential,
                                                            const Calendar& calendar,
                                                            QNetworkAccessManager& session) {
    co_return co_await perform(request(capture, credential, calendar), session);
}

QCoro::Task<WatchDirectSend::Outcome> WatchDirectSend::perform(std::optional<WatchHttpRequest> request,
                                                               QNetworkAccessManager& session) {
    if (!request)
        co_return Failed{QStringLiteral("no usable credential")};
    const WatchHttpResponse response = co_await request->send(session);
    if (!response.status && !response.transportError.isEmpty())
        co_return Failed{response.transportError};
    const int status = response.status.value_or(0);
    if (status == 426)
        co_return ClientOutdated{
            ClientIdentity::minimumVersion(QByteArrayView(response.body), &response.headers)};
    if (status >= 200 && status <= 299)
        co_return Sent{};
    co_return Failed{QStringLiteral("HTTP %1").arg(status)};
}

} // namespace vorlenk
