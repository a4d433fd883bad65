#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// When the server deletes a cancelled account's data.
enum class DataDeletionTiming {
    billingPeriodEndPlus7Days,
    billingPeriodEndPlus1Month,
    billingPeriodEnd,
    immediate
};

// In the order the account deletion sheet offers them.
inline constexpr std::array<DataDeletionTiming, 4> allDataDeletionTimings{
    DataDeletionTiming::billingPeriodEndPlus7Days, DataDeletionTiming::billingPeriodEndPlus1Month,
    DataDeletionTiming::billingPeriodEnd, DataDeletionTiming::immediate};
inline constexpr DataDeletionTiming defaultDataDeletionTiming = DataDeletionTiming::billingPeriodEndPlus7Days;

QString toRaw(DataDeletionTiming timing);
// The exact wire text ("billing_period_end_plus_7d", …), same case; nothing else.
std::optional<DataDeletionTiming> dataDeletionTimingFromRaw(QStringView raw);

template <> struct JsonCodec<DataDeletionTiming> {
    static JsonValue encode(DataDeletionTiming timing) { return toRaw(timing); }
    static DataDeletionTiming decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
