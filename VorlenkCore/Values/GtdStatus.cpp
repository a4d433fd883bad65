/*
 * Converts statuses to raw texts and back through one table; hashing and JSON decoding build on
 * the same texts.
 */
#include "VorlenkCore/Values/GtdStatus.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<GtdStatus, 6> gtdStatusTexts{{
    {GtdStatus::inbox, u"inbox"},
    {GtdStatus::today, u"today"},
    {GtdStatus::anytime, u"anytime"},
    {GtdStatus::somedayMaybe, u"someday_maybe"},
    {GtdStatus::waitingFor, u"waiting_for"},
    {GtdStatus::delegated, u"delegated"},
}};

} // namespace

QString toRaw(GtdStatus status) {
    return rawOf(gtdStatusTexts, status);
}

std::optional<GtdStatus> gtdStatusFromRaw(QStringView raw) {
    return fromRawOf(gtdStatusTexts, raw);
}

// Hashes the raw text, so equal statuses hash alike for the same seed.
size_t qHash(GtdStatus status, size_t seed) {
    return ::qHash(toRaw(status), seed);
}

GtdStatus JsonCodec<GtdStatus>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    // The match is exact: "today" decodes, while "Today" or the list text "scheduled" throws an
    // error that carries the path and the text.
    if (const auto status = gtdStatusFromRaw(text)) {
        return *status;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a GTD status: %1").arg(text));
}

} // namespace vorlenk
