#include "VorlenkCore/Sync/Account/DataDeletionTiming.h"

namespace vorlenk {

QString toRaw(DataDeletionTiming timing) {
    switch (timing) {
    case DataDeletionTiming::billingPeriodEndPlus7Days:
        return QStringLiteral("billing_period_end_plus_7d");
    case DataDeletionTiming::billingPeriodEndPlus1Month:
        return QStringLiteral("billing_period_end_plus_1m");
    case DataDeletionTiming::billingPeriodEnd:
        return QStringLiteral("billing_period_end");
    case DataDeletionTiming::immediate:
        return QStringLiteral("immediate");
    }
    Q_UNREACHABLE();
}

std::optional<DataDeletionTiming> dataDeletionTimingFromRaw(QStringView raw) {
    for (DataDeletionTiming timing : allDataDeletionTimings) {
        if (raw == toRaw(timing))
            return timing;
    }
    return std::nullopt;
}

DataDeletionTiming JsonCodec<DataDeletionTiming>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto timing = dataDeletionTimingFromRaw(raw))
        return *timing;
    throw JsonError::invalidValue(path, QStringLiteral("Unknown data deletion timing '%1'").arg(raw));
}

} // namespace vorlenk
