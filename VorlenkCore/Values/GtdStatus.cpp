#include "VorlenkCore/Values/GtdStatus.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(GtdStatus status) {
    switch (status) {
    case GtdStatus::inbox:
        return QStringLiteral("inbox");
    case GtdStatus::today:
        return QStringLiteral("today");
    case GtdStatus::anytime:
        return QStringLiteral("anytime");
    case GtdStatus::somedayMaybe:
        return QStringLiteral("someday_maybe");
    case GtdStatus::waitingFor:
        return QStringLiteral("waiting_for");
    case GtdStatus::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<GtdStatus> gtdStatusFromRaw(QStringView raw) {
    for (const GtdStatus status : allGtdStatuses) {
        if (raw == toRaw(status)) {
            return status;
        }
    }
    return std::nullopt;
}

size_t qHash(GtdStatus status, size_t seed) {
    return ::qHash(toRaw(status), seed);
}

GtdStatus JsonCodec<GtdStatus>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto status = gtdStatusFromRaw(text)) {
        return *status;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a GTD status: %1").arg(text));
}

} // namespace vorlenk
