#include "VorlenkCore/Watch/Model/WatchViewSlot.h"

namespace vorlenk {

const std::array<WatchViewSlot, 12>& WatchViewSlot::fixed() {
    static const std::array<WatchViewSlot, 12> all{ofList(GtdList::today),
                                                   ofList(GtdList::inbox),
                                                   ofList(GtdList::upcoming),
                                                   of(Kind::areasAndProjects),
                                                   of(Kind::tags),
                                                   ofList(GtdList::anytime),
                                                   ofList(GtdList::someday),
                                                   ofList(GtdList::waitingFor),
                                                   ofList(GtdList::delegated),
                                                   of(Kind::forecast),
                                                   of(Kind::review),
                                                   of(Kind::logbook)};
    return all;
}

QString WatchViewSlot::id() const {
    switch (kind) {
    case Kind::list:
        return QStringLiteral("list-") + toRaw(list);
    case Kind::plan:
        return QStringLiteral("plan-") + plan.rawValue;
    case Kind::areasAndProjects:
        return QStringLiteral("areas");
    case Kind::tags:
        return QStringLiteral("tags");
    case Kind::forecast:
        return QStringLiteral("forecast");
    case Kind::review:
        return QStringLiteral("review");
    case Kind::logbook:
        return QStringLiteral("logbook");
    }
    return {};
}

std::optional<WatchViewSlot> WatchViewSlot::fromId(QStringView id) {
    static const std::array<std::pair<QLatin1String, Kind>, 5> pages{{
        {QLatin1String("areas"), Kind::areasAndProjects},
        {QLatin1String("tags"), Kind::tags},
        {QLatin1String("forecast"), Kind::forecast},
        {QLatin1String("review"), Kind::review},
        {QLatin1String("logbook"), Kind::logbook},
    }};
    for (const auto& [text, kind] : pages) {
        if (id == text)
            return of(kind);
    }
    if (id.startsWith(QLatin1String("list-"))) {
        if (const auto list = gtdListFromRaw(id.mid(5)))
            return ofList(*list);
        return std::nullopt;
    }
    if (id.startsWith(QLatin1String("plan-")) && id.size() > 5)
        return ofPlan(ID<Plan>(id.mid(5).toString()));
    return std::nullopt;
}

size_t qHash(const WatchViewSlot& slot, size_t seed) {
    return qHash(slot.id(), seed);
}

WatchViewSlot JsonCodec<WatchViewSlot>::decode(const JsonValue& json, const QString& path) {
    const QString id = JsonCodec<QString>::decode(json, path);
    if (const auto slot = WatchViewSlot::fromId(id))
        return *slot;
    throw JsonError::invalidValue(path, QStringLiteral("Unknown watch view ") + id);
}

} // namespace vorlenk
