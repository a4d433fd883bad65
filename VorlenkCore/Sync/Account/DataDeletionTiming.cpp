/*
 * Converts deletion timings to and from their wire texts through one table, with JSON decoding
 * built on the same lookup.
 */
#include "VorlenkCore/Sync/Account/DataDeletionTiming.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// Texts are compared whole, so "billing_period_end" is not confused with the two longer texts that
// begin with it.
constexpr RawTable<DataDeletionTiming, 4> dataDeletionTimingTexts{{
    {DataDeletionTiming::billingPeriodEndPlus7Days, u"billing_period_end_plus_7d"},
    {DataDeletionTiming::billingPeriodEndPlus1Month, u"billing_period_end_plus_1m"},
    {DataDeletionTiming::billingPeriodEnd, u"billing_period_end"},
    {DataDeletionTiming::immediate, u"immediate"},
}};

} // namespace

QString toRaw(DataDeletionTiming timing) {
    return rawOf(dataDeletionTimingTexts, timing);
}

std::optional<DataDeletionTiming> dataDeletionTimingFromRaw(QStringView raw) {
    return fromRawOf(dataDeletionTimingTexts, raw);
}

DataDeletionTiming JsonCodec<DataDeletionTiming>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto timing = dataDeletionTimingFromRaw(raw))
        return *timing;
    // An unknown text fails the decode with its path instead of falling back to
    // defaultDataDeletionTiming.
    throw JsonError::invalidValue(path, QStringLiteral("Unknown data deletion timing '%1'").arg(raw));
}

} // namespace vorlenk
