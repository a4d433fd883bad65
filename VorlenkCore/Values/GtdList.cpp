#include "VorlenkCore/Values/GtdList.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return QStringLiteral("inbox");
    case GtdList::today:
        return QStringLiteral("today");
    case GtdList::upcoming:
        return QStringLiteral("scheduled");
    case GtdList::anytime:
        return QStringLiteral("anytime");
    case GtdList::someday:
        return QStringLiteral("someday_maybe");
    case GtdList::waitingFor:
        return QStringLiteral("waiting_for");
    case GtdList::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<GtdList> gtdListFromRaw(QStringView raw) {
    for (const GtdList list : allGtdLists) {
        if (raw == toRaw(list)) {
            return list;
        }
    }
    return std::nullopt;
}

std::optional<GtdStatus> statusOf(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return GtdStatus::inbox;
    case GtdList::today:
        return GtdStatus::today;
    case GtdList::upcoming:
        return std::nullopt;
    case GtdList::anytime:
        return GtdStatus::anytime;
    case GtdList::someday:
        return GtdStatus::somedayMaybe;
    case GtdList::waitingFor:
        return GtdStatus::waitingFor;
    case GtdList::delegated:
        return GtdStatus::delegated;
    }
    return std::nullopt;
}

size_t qHash(GtdList list, size_t seed) {
    return ::qHash(toRaw(list), seed);
}

GtdList JsonCodec<GtdList>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto list = gtdListFromRaw(text)) {
        return *list;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a GTD list: %1").arg(text));
}

} // namespace vorlenk
