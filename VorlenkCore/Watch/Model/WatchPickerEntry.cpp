#include "VorlenkCore/Watch/Model/WatchPickerEntry.h"

namespace vorlenk {

WatchPickerEntry WatchPickerEntry::ofPlan(const Plan& plan, qint64 count) {
    WatchPickerEntry entry{Kind::plan};
    entry.plan = plan.id;
    entry.name = plan.name;
    entry.glyph = plan.glyph;
    entry.count = count;
    return entry;
}

WatchPickerEntry WatchPickerEntry::ofList(GtdList list, OutstandingCount count) {
    WatchPickerEntry entry{Kind::list};
    entry.list = list;
    entry.listCount = count;
    return entry;
}

WatchPickerEntry WatchPickerEntry::ofReview(qint64 due) {
    WatchPickerEntry entry{Kind::review};
    entry.count = due;
    return entry;
}

QString WatchPickerEntry::id() const {
    switch (kind) {
    case Kind::plan:
        return QStringLiteral("plan-") + plan.rawValue;
    case Kind::list:
        return QStringLiteral("list-") + toRaw(list);
    case Kind::review:
        return QStringLiteral("review");
    case Kind::areasAndProjects:
        return QStringLiteral("areas");
    case Kind::tags:
        return QStringLiteral("tags");
    case Kind::forecast:
        return QStringLiteral("forecast");
    case Kind::logbook:
        return QStringLiteral("logbook");
    }
    return {};
}

} // namespace vorlenk
