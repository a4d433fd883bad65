/*
 * Turns instants into whole-second UTC text and back. Reading from JSON runs from required through
 * decode to fromText, and a text that gives no instant becomes a JsonError carrying its path.
 */
#include "VorlenkCore/Integration/Widgets/WidgetMoment.h"

#include "VorlenkCore/Values/InstantText.h"

#include <QRegularExpression>

namespace vorlenk {

QString WidgetMoment::text(const QDateTime& instant) {
    // The conversion to UTC must come first, because the "Z" is appended as plain text.
    // Milliseconds are dropped, not rounded.
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

std::optional<QDateTime> WidgetMoment::fromText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return InstantText::fromJsonText(text);
}

QDateTime WidgetMoment::truncated(const QDateTime& instant) {
    const qint64 ms = instant.toMSecsSinceEpoch();
    // The double remainder rounds down before 1970 too: 1999 gives 1000, and -1 gives -1000 where
    // a plain remainder would give 0.
    const qint64 whole = ms - ((ms % 1000) + 1000) % 1000;
    return QDateTime::fromMSecsSinceEpoch(whole, QTimeZone::utc());
}

QDateTime WidgetMoment::decode(const JsonValue& json, const QString& path) {
    const QString value = JsonCodec<QString>::decode(json, path);
    const std::optional<QDateTime> instant = fromText(value);
    if (!instant)
        throw JsonError::invalidValue(path, QStringLiteral("Invalid moment '%1'").arg(value));
    return *instant;
}

QDateTime WidgetMoment::required(const JsonObject& object, const QString& key, const QString& path) {
    const JsonValue* json = object.find(key);
    // A null counts as a missing key.
    if (!json || json->isNull())
        throw JsonError::missingKey(jsonPath(path, key));
    return decode(*json, jsonPath(path, key));
}

} // namespace vorlenk
