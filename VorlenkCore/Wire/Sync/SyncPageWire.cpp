#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

namespace {

template <class Wire>
std::vector<Wire> list(const JsonObject& object, const QString& key, const QString& path) {
    return jsonOptional<std::vector<Wire>>(object, key, path).value_or(std::vector<Wire>{});
}

} // namespace

SyncPageWire SyncPageWire::fromJson(const JsonObject& object, const QString& path) {
    return SyncPageWire{
        .tasks = list<TaskWire>(object, u"tasks"_s, path),
        .projects = list<ProjectWire>(object, u"projects"_s, path),
        .areas = list<AreaWire>(object, u"areas"_s, path),
        .tags = list<TagWire>(object, u"tags"_s, path),
        .collections = list<CollectionWire>(object, u"collections"_s, path),
        .plans = list<PlanWire>(object, u"plans"_s, path),
        .tagMirrors = list<TagMirrorWire>(object, u"tagMirrors"_s, path),
        .serverTime = WireJson::requiredInstant(object, u"serverTime"_s, path),
        .truncated = jsonOptional<bool>(object, u"truncated"_s, path).value_or(false),
        .nextSince = WireJson::optionalInstant(object, u"nextSince"_s, path),
    };
}

QSet<QString> SyncPageWire::reminderIds() const {
    QSet<QString> ids;
    for (const TaskWire& task : tasks) {
        for (const ReminderWire& reminder : task.reminders.value_or(std::vector<ReminderWire>{})) {
            ids.insert(reminder.id);
        }
    }
    return ids;
}

} // namespace vorlenk
