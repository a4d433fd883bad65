// Server replies read from any bytes: each reply type either reads or fails with a JSON error. A token
// reply that reads gives a lifetime within bounds, and the session made from it is stored and read back
// as itself, so no reply can sign the user out at the next launch. "Retry-After" values never fail.
#include "FuzzInput.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Wire/Auth/AuthTokensWire.h"
#include "VorlenkCore/Wire/Profile/MeWire.h"
#include "VorlenkCore/Wire/Sync/EmptyTrashWire.h"
#include "VorlenkCore/Wire/Sync/RecurrenceReply.h"
#include "VorlenkCore/Wire/Sync/RecurrenceStopReply.h"

#include <QByteArrayView>
#include <QTimeZone>
#include <cmath>

namespace {

using namespace vorlenk;

template <class T> std::optional<T> read(const JsonValue& value) {
    try {
        return JsonCodec<T>::decode(value, {});
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0), QTimeZone::utc());
    const std::optional<double> wait = APIError::retryAfter(input, now);
    fuzz::require(!wait || (std::isfinite(*wait) && *wait >= 0), "a wait is a finite number of seconds",
                  input);

    JsonValue value;
    try {
        value = CanonicalJson::parse(QByteArrayView(data, qsizetype(size)));
    } catch (const JsonError&) {
        return 0;
    }
    read<MeWire>(value);
    read<EmptyTrashWire>(value);
    read<RecurrenceReply>(value);
    read<RecurrenceStopReply>(value);
    if (const std::optional<AuthTokensWire> tokens = read<AuthTokensWire>(value)) {
        fuzz::require(tokens->expiresIn >= 0 && tokens->expiresIn <= AuthTokensWire::maxLifetime,
                      "a token lifetime is within bounds", input);
        AuthSession session;
        session.email = QStringLiteral("a@example.com");
        session.idToken = tokens->idToken;
        session.refreshToken = tokens->refreshToken;
        session.expiresAt = now.addMSecs(qint64(tokens->expiresIn * 1000.0));
        const std::optional<AuthSession> kept = read<AuthSession>(CanonicalJson::parse(
            QByteArrayView(CanonicalJson::write(JsonCodec<AuthSession>::encode(session)))));
        fuzz::require(kept.has_value(), "the session made from a reply is read back when stored", input);
        fuzz::require(std::llabs(kept->expiresAt.msecsTo(session.expiresAt)) <= 1, "its expiry reads back",
                      input);
    }
    return 0;
}
