#include "VorlenkIntents/GtdListAppEnum.h"

#include <QCoreApplication>

namespace vorlenk {

QString toRaw(GtdListAppEnum list) {
    switch (list) {
    case GtdListAppEnum::inbox:
        return QStringLiteral("inbox");
    case GtdListAppEnum::today:
        return QStringLiteral("today");
    case GtdListAppEnum::upcoming:
        return QStringLiteral("upcoming");
    case GtdListAppEnum::anytime:
        return QStringLiteral("anytime");
    case GtdListAppEnum::someday:
        return QStringLiteral("someday");
    case GtdListAppEnum::waiting:
        return QStringLiteral("waiting");
    case GtdListAppEnum::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<GtdListAppEnum> gtdListAppEnumFromRaw(const QString& raw) {
    for (const GtdListAppEnum list : allGtdListAppEnums)
        if (toRaw(list) == raw)
            return list;
    return std::nullopt;
}

QString displayName(GtdListAppEnum list) {
    switch (list) {
    case GtdListAppEnum::inbox:
        return QCoreApplication::translate("GtdListAppEnum", "Inbox");
    case GtdListAppEnum::today:
        return QCoreApplication::translate("GtdListAppEnum", "Today");
    case GtdListAppEnum::upcoming:
        return QCoreApplication::translate("GtdListAppEnum", "Upcoming");
    case GtdListAppEnum::anytime:
        return QCoreApplication::translate("GtdListAppEnum", "Anytime");
    case GtdListAppEnum::someday:
        return QCoreApplication::translate("GtdListAppEnum", "Someday");
    case GtdListAppEnum::waiting:
        return QCoreApplication::translate("GtdListAppEnum", "Waiting For");
    case GtdListAppEnum::delegated:
        return QCoreApplication::translate("GtdListAppEnum", "Delegated");
    }
    return {};
}

GtdList gtdList(GtdListAppEnum list) {
    return allGtdLists[static_cast<size_t>(list)];
}

} // namespace vorlenk
