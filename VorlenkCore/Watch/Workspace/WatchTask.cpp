/*
 * Turns a stored task into the reduced form the watch holds, turns that back into a TaskItem, and
 * moves it through JSON. make() copies fields and condenses the reminders into a count and a next
 * time; taskItem() goes the other way with what was kept. There are two encoders: encode() builds
 * a JSON object, while write() appends text directly with its keys already sorted. Both must carry
 * the keys that decode() reads, so a new field has to be added to make(), encode(), write() and
 * decode() together.
 */
#include "VorlenkCore/Watch/Workspace/WatchTask.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

#include <algorithm>

namespace vorlenk {

namespace {

// A type of its own for an instant, so that jsonPut and jsonOptional pick the codec below, which
// uses seconds since 2001, and not one chosen by QDateTime.
struct Instant {
    QDateTime value;
};

} // namespace

// Stands outside the unnamed namespace because a specialisation cannot be declared in a namespace
// nested inside that of its primary template.
template <> struct JsonCodec<Instant> {
    static JsonValue encode(const Instant& instant) { return WatchInstant::encode(instant.value); }
    static Instant decode(const JsonValue& json, const QString& path) {
        return {WatchInstant::decode(json, path)};
    }
};

namespace {

// Changes the type inside the optional and keeps absence as absence; unwrap() is the reverse.
std::optional<Instant> wrap(const std::optional<QDateTime>& instant) {
    return instant ? std::optional<Instant>(Instant{*instant}) : std::nullopt;
}
std::optional<QDateTime> unwrap(const std::optional<Instant>& instant) {
    return instant ? std::optional<QDateTime>(instant->value) : std::nullopt;
}

} // namespace

// The excerpt and the attachment count come from the caller, as neither is worked out from the
// task here. The reminder pointers must not be null; they are read during the call and not kept.
WatchTask WatchTask::make(const TaskItem& task, const std::optional<QString>& notesExcerpt,
                          qint64 attachmentCount, const std::vector<const Reminder*>& reminders) {
    WatchTask w;
    w.id = task.id;
    w.type = task.type;
    w.title = task.title;
    w.parentId = task.parentId;
    w.projectId = task.projectId;
    w.areaId = task.areaId;
    w.order = task.order;
    w.isInInbox = task.isInInbox;
    w.isInToday = task.isInToday;
    w.isAnytime = task.isAnytime;
    w.isInSomedayMaybe = task.isInSomedayMaybe;
    w.isWaitingFor = task.isWaitingFor;
    w.isDelegated = task.isDelegated;
    w.isCompleted = task.isCompleted;
    w.isLogged = task.isLogged;
    w.startDate = task.startDate;
    w.dueDate = task.dueDate;
    w.isFlagged = task.isFlagged;
    w.completion = task.completion;
    w.completedAt = task.completedAt;
    w.tagIds = task.tagIds;
    w.templateId = task.rare->templateId;
    w.createdAt = task.createdAt;
    w.notesExcerpt = notesExcerpt;
    w.loggedAreaName = task.rare->loggedAreaName;
    w.loggedProjectName = task.rare->loggedProjectName;
    w.loggedParentTitle = task.rare->loggedParentTitle;
    // No attachments leave the count absent instead of storing 0, and the same goes for unsent
    // reminders below.
    if (attachmentCount > 0) {
        w.attachmentCount = attachmentCount;
    }
    // Sent reminders neither count nor set the next time. With one sent at 08:00 and two unsent at
    // 10:00 and 09:00, the count is 2 and the next time moves from 10:00 to 09:00.
    qint64 unsent = 0;
    for (const Reminder* reminder : reminders) {
        if (reminder->isSent)
            continue;
        ++unsent;
        // The reminders need not be sorted: the first unsent one is taken as it comes and any
        // earlier one replaces it.
        if (!w.nextReminderAt || reminder->scheduledAt < *w.nextReminderAt) {
            w.nextReminderAt = reminder->scheduledAt;
        }
    }
    if (unsent > 0) {
        w.reminderCount = unsent;
    }
    return w;
}

// Rebuilds a task for code that works on TaskItem. The attachment and reminder values are not
// carried over, and fields not set below keep their TaskItem defaults.
TaskItem WatchTask::taskItem() const {
    TaskItem t;
    t.id = id;
    t.title = title;
    // This is the excerpt, which can be shorter than the stored notes, so writing the result back
    // over the original task would lose text.
    t.notes = notesExcerpt;
    t.isCompleted = isCompleted;
    t.completion = completion;
    t.completedAt = completedAt;
    t.startDate = startDate;
    t.dueDate = dueDate;
    t.isFlagged = isFlagged;
    t.isInInbox = isInInbox;
    t.isInToday = isInToday;
    t.isAnytime = isAnytime;
    t.isInSomedayMaybe = isInSomedayMaybe;
    t.isWaitingFor = isWaitingFor;
    t.isDelegated = isDelegated;
    t.isLogged = isLogged;
    t.rare.set(&TaskRareFields::templateId, templateId);
    t.areaId = areaId;
    t.projectId = projectId;
    t.parentId = parentId;
    t.tagIds = tagIds;
    t.order = order;
    t.type = type;
    t.rare.set(&TaskRareFields::loggedAreaName, loggedAreaName);
    t.rare.set(&TaskRareFields::loggedProjectName, loggedProjectName);
    t.rare.set(&TaskRareFields::loggedParentTitle, loggedParentTitle);
    t.createdAt = createdAt;
    // The watch form holds no update time, so the creation time is used for both.
    t.updatedAt = createdAt;
    return t;
}

// A quick first test on the task's own fields: false rules a list out, while true only says that
// the task may belong there and leaves the decision to the caller.
bool WatchTask::mayBeIn(GtdList list) const {
    // Headers are ruled out of each list, whatever their flags say.
    if (type == TaskType::header)
        return false;
    switch (list) {
    case GtdList::upcoming:
        // Any start date passes, even one in the past, because the current day is not known here.
        return startDate.has_value();
    case GtdList::someday:
        return isInSomedayMaybe;
    case GtdList::waitingFor:
        return isWaitingFor;
    case GtdList::delegated:
        return isDelegated;
    // No flag is consulted for these three, so a task with isInInbox false still passes for the
    // inbox.
    case GtdList::inbox:
    case GtdList::today:
    case GtdList::anytime:
        return true;
    }
    // Reached only for a value outside the cases above.
    return false;
}

// Hashes only a part of the fields, which is enough because a hash may collide. Two tasks that
// differ only in which tags they have, with the same number of tags, get the same hash and must be
// told apart by equality.
size_t qHash(const WatchTask& t, size_t seed) {
    seed = qHashMulti(seed, t.id, t.title, t.isCompleted, t.isLogged, t.completion, t.startDate.has_value(),
                      t.dueDate.has_value(), t.notesExcerpt.value_or(QString()));
    // An absent count goes in as -1, so it is not mixed up with a count of 0.
    return qHashMulti(seed, t.createdAt, t.completedAt.value_or(QDateTime()), t.tagIds.size(),
                      t.attachmentCount.value_or(-1), t.reminderCount.value_or(-1));
}

JsonValue JsonCodec<WatchTask>::encode(const WatchTask& t) {
    JsonObject o;
    // Room for the 30 members put below.
    o.reserve(30);
    jsonPut(o, QStringLiteral("id"), t.id);
    jsonPut(o, QStringLiteral("type"), t.type);
    jsonPut(o, QStringLiteral("title"), t.title);
    jsonPut(o, QStringLiteral("parentId"), t.parentId);
    jsonPut(o, QStringLiteral("projectId"), t.projectId);
    jsonPut(o, QStringLiteral("areaId"), t.areaId);
    jsonPut(o, QStringLiteral("order"), t.order);
    jsonPut(o, QStringLiteral("isInInbox"), t.isInInbox);
    jsonPut(o, QStringLiteral("isInToday"), t.isInToday);
    jsonPut(o, QStringLiteral("isAnytime"), t.isAnytime);
    jsonPut(o, QStringLiteral("isInSomedayMaybe"), t.isInSomedayMaybe);
    jsonPut(o, QStringLiteral("isWaitingFor"), t.isWaitingFor);
    jsonPut(o, QStringLiteral("isDelegated"), t.isDelegated);
    jsonPut(o, QStringLiteral("isCompleted"), t.isCompleted);
    jsonPut(o, QStringLiteral("isLogged"), t.isLogged);
    jsonPut(o, QStringLiteral("startDate"), t.startDate);
    jsonPut(o, QStringLiteral("dueDate"), t.dueDate);
    jsonPut(o, QStringLiteral("isFlagged"), t.isFlagged);
    jsonPut(o, QStringLiteral("completion"), t.completion);
    jsonPut(o, QStringLiteral("completedAt"), wrap(t.completedAt));
    jsonPut(o, QStringLiteral("tagIds"), t.tagIds);
    jsonPut(o, QStringLiteral("templateId"), t.templateId);
    jsonPut(o, QStringLiteral("createdAt"), Instant{t.createdAt});
    jsonPut(o, QStringLiteral("notesExcerpt"), t.notesExcerpt);
    jsonPut(o, QStringLiteral("loggedAreaName"), t.loggedAreaName);
    jsonPut(o, QStringLiteral("loggedProjectName"), t.loggedProjectName);
    jsonPut(o, QStringLiteral("loggedParentTitle"), t.loggedParentTitle);
    jsonPut(o, QStringLiteral("attachmentCount"), t.attachmentCount);
    jsonPut(o, QStringLiteral("reminderCount"), t.reminderCount);
    jsonPut(o, QStringLiteral("nextReminderAt"), wrap(t.nextReminderAt));
    return o;
}

namespace {

// Writes the members of one object in the order they are given, which must be the sorted order.
class MemberWriter {
public:
    // The constructor opens the object and the destructor closes it, so the output is complete
    // only once the writer has gone out of scope.
    explicit MemberWriter(QByteArray& out) : out_(out) { out_ += '{'; }
    ~MemberWriter() { out_ += '}'; }

    // The key is appended without escaping, so it must hold no quotes, backslashes or control
    // characters. The comma goes before each member but the first: putting id and then order gives
    // {"id":...,"order":... in the buffer.
    template <class T> void put(const char* key, const T& value) {
        out_ += first_ ? "\"" : ",\"";
        first_ = false;
        out_ += key;
        out_ += "\":";
        CanonicalJson::append(out_, JsonCodec<T>::encode(value));
    }
    // Overload resolution prefers this one for optionals. An absent value writes nothing, not even
    // a comma, and leaves first_ as it was.
    template <class T> void put(const char* key, const std::optional<T>& value) {
        if (value)
            put(key, *value);
    }

private:
    // The caller's buffer, which must outlive the writer. Output is appended, so what it already
    // holds stays in front.
    QByteArray& out_;
    bool first_ = true;
};

} // namespace

// Appends the task's text straight to the buffer, without first building a JsonObject to hold its
// members.
void JsonCodec<WatchTask>::write(QByteArray& out, const WatchTask& t) {
    // The keys of encode() in the order of their bytes, as the canonical writer sorts them.
    MemberWriter o(out);
    // Nothing sorts these lines later, so a new key must go in at its place by bytes: completedAt
    // comes before completion because e sorts before i, and isInInbox, isInSomedayMaybe and
    // isInToday follow I, S, T.
    o.put("areaId", t.areaId);
    o.put("attachmentCount", t.attachmentCount);
    o.put("completedAt", wrap(t.completedAt));
    o.put("completion", t.completion);
    o.put("createdAt", Instant{t.createdAt});
    o.put("dueDate", t.dueDate);
    o.put("id", t.id);
    o.put("isAnytime", t.isAnytime);
    o.put("isCompleted", t.isCompleted);
    o.put("isDelegated", t.isDelegated);
    o.put("isFlagged", t.isFlagged);
    o.put("isInInbox", t.isInInbox);
    o.put("isInSomedayMaybe", t.isInSomedayMaybe);
    o.put("isInToday", t.isInToday);
    o.put("isLogged", t.isLogged);
    o.put("isWaitingFor", t.isWaitingFor);
    o.put("loggedAreaName", t.loggedAreaName);
    o.put("loggedParentTitle", t.loggedParentTitle);
    o.put("loggedProjectName", t.loggedProjectName);
    o.put("nextReminderAt", wrap(t.nextReminderAt));
    o.put("notesExcerpt", t.notesExcerpt);
    o.put("order", t.order);
    o.put("parentId", t.parentId);
    o.put("projectId", t.projectId);
    o.put("reminderCount", t.reminderCount);
    o.put("startDate", t.startDate);
    o.put("tagIds", t.tagIds);
    o.put("templateId", t.templateId);
    o.put("title", t.title);
    o.put("type", t.type);
}

// The id, type, title, flags, completion, tagIds and createdAt are required. The other keys may be
// absent, which matches write() leaving out members without a value.
WatchTask JsonCodec<WatchTask>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    WatchTask t;
    t.id = jsonRequired<ID<TaskItem>>(o, QStringLiteral("id"), path);
    t.type = jsonRequired<TaskType>(o, QStringLiteral("type"), path);
    t.title = jsonRequired<QString>(o, QStringLiteral("title"), path);
    t.parentId = jsonOptional<ID<TaskItem>>(o, QStringLiteral("parentId"), path);
    t.projectId = jsonOptional<ID<Project>>(o, QStringLiteral("projectId"), path);
    t.areaId = jsonOptional<ID<Area>>(o, QStringLiteral("areaId"), path);
    t.order = jsonOptional<LexoRank>(o, QStringLiteral("order"), path);
    t.isInInbox = jsonRequired<bool>(o, QStringLiteral("isInInbox"), path);
    t.isInToday = jsonRequired<bool>(o, QStringLiteral("isInToday"), path);
    t.isAnytime = jsonRequired<bool>(o, QStringLiteral("isAnytime"), path);
    t.isInSomedayMaybe = jsonRequired<bool>(o, QStringLiteral("isInSomedayMaybe"), path);
    t.isWaitingFor = jsonRequired<bool>(o, QStringLiteral("isWaitingFor"), path);
    t.isDelegated = jsonRequired<bool>(o, QStringLiteral("isDelegated"), path);
    t.isCompleted = jsonRequired<bool>(o, QStringLiteral("isCompleted"), path);
    t.isLogged = jsonRequired<bool>(o, QStringLiteral("isLogged"), path);
    t.startDate = jsonOptional<DayDate>(o, QStringLiteral("startDate"), path);
    t.dueDate = jsonOptional<DayDate>(o, QStringLiteral("dueDate"), path);
    t.isFlagged = jsonRequired<bool>(o, QStringLiteral("isFlagged"), path);
    t.completion = jsonRequired<double>(o, QStringLiteral("completion"), path);
    t.completedAt = unwrap(jsonOptional<Instant>(o, QStringLiteral("completedAt"), path));
    t.tagIds = jsonRequired<std::vector<ID<Tag>>>(o, QStringLiteral("tagIds"), path);
    t.templateId = jsonOptional<ID<TaskItem>>(o, QStringLiteral("templateId"), path);
    // As a required key it yields an Instant and not an optional, so the time is taken from it
    // directly instead of through unwrap().
    t.createdAt = jsonRequired<Instant>(o, QStringLiteral("createdAt"), path).value;
    t.notesExcerpt = jsonOptional<QString>(o, QStringLiteral("notesExcerpt"), path);
    t.loggedAreaName = jsonOptional<QString>(o, QStringLiteral("loggedAreaName"), path);
    t.loggedProjectName = jsonOptional<QString>(o, QStringLiteral("loggedProjectName"), path);
    t.loggedParentTitle = jsonOptional<QString>(o, QStringLiteral("loggedParentTitle"), path);
    t.attachmentCount = jsonOptional<qint64>(o, QStringLiteral("attachmentCount"), path);
    t.reminderCount = jsonOptional<qint64>(o, QStringLiteral("reminderCount"), path);
    t.nextReminderAt = unwrap(jsonOptional<Instant>(o, QStringLiteral("nextReminderAt"), path));
    return t;
}

} // namespace vorlenk
