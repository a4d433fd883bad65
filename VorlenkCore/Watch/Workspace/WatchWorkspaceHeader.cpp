#include "VorlenkCore/Watch/Workspace/WatchWorkspaceHeader.h"

#include "VorlenkCore/Watch/Workspace/WatchInstant.h"
#include "VorlenkCore/Watch/Workspace/WatchRecordJson.h"

namespace vorlenk {

namespace {

template <class Record> JsonArray encodeRecords(const std::vector<Record>& records) {
    JsonArray array;
    array.reserve(qsizetype(records.size()));
    for (const Record& record : records)
        array.append(WatchRecordJson::encode(record));
    return array;
}

template <class Record>
std::vector<Record> decodeRecords(const JsonObject& o, const QString& key, const QString& path) {
    const QString at = jsonPath(path, key);
    const JsonValue* json = o.find(key);
    if (!json || json->isNull())
        throw JsonError::missingKey(at);
    if (!json->isArray())
        throw JsonError::wrongType(at, QStringLiteral("an array"));
    std::vector<Record> records;
    records.reserve(size_t(json->toArray().size()));
    qsizetype index = 0;
    for (const JsonValue& element : json->toArray()) {
        records.push_back(WatchRecordJson::decode<Record>(element, jsonPath(at, index++)));
    }
    return records;
}

} // namespace

std::optional<RecurrenceRule> WatchWorkspaceHeader::ruleOfSeries(const ID<TaskItem>& templateId) const {
    if (!series)
        return std::nullopt;
    for (const WatchSeries& entry : *series) {
        if (entry.templateId == templateId)
            return entry.rule;
    }
    return std::nullopt;
}

JsonValue JsonCodec<WatchWorkspaceHeader>::encode(const WatchWorkspaceHeader& h) {
    JsonObject o;
    jsonPut(o, QStringLiteral("schemaVersion"), h.schemaVersion);
    jsonPut(o, QStringLiteral("environment"), h.environment);
    o.insert(QStringLiteral("generatedAt"), WatchInstant::encode(h.generatedAt));
    jsonPut(o, QStringLiteral("today"), h.today);
    jsonPut(o, QStringLiteral("dueSoonDays"), h.dueSoonDays);
    jsonPut(o, QStringLiteral("notesOmitted"), h.notesOmitted);
    jsonPut(o, QStringLiteral("loggedSince"), h.loggedSince);
    jsonPut(o, QStringLiteral("projects"), h.projects);
    o.insert(QStringLiteral("areas"), encodeRecords(h.areas));
    o.insert(QStringLiteral("tags"), encodeRecords(h.tags));
    o.insert(QStringLiteral("plans"), encodeRecords(h.plans));
    jsonPut(o, QStringLiteral("counts"), h.counts);
    jsonPut(o, QStringLiteral("taskCount"), h.taskCount);
    jsonPut(o, QStringLiteral("loggedCount"), h.loggedCount);
    jsonPut(o, QStringLiteral("series"), h.series);
    return o;
}

WatchWorkspaceHeader JsonCodec<WatchWorkspaceHeader>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    WatchWorkspaceHeader h;
    h.schemaVersion = jsonRequired<qint64>(o, QStringLiteral("schemaVersion"), path);
    h.environment = jsonRequired<QString>(o, QStringLiteral("environment"), path);
    h.generatedAt = WatchInstant::decode(jsonRequired<JsonValue>(o, QStringLiteral("generatedAt"), path),
                                         jsonPath(path, QStringLiteral("generatedAt")));
    h.today = jsonRequired<DayDate>(o, QStringLiteral("today"), path);
    h.dueSoonDays = jsonRequired<qint64>(o, QStringLiteral("dueSoonDays"), path);
    h.notesOmitted = jsonRequired<bool>(o, QStringLiteral("notesOmitted"), path);
    h.loggedSince = jsonRequired<DayDate>(o, QStringLiteral("loggedSince"), path);
    h.projects = jsonRequired<std::vector<WatchProject>>(o, QStringLiteral("projects"), path);
    h.areas = decodeRecords<Area>(o, QStringLiteral("areas"), path);
    h.tags = decodeRecords<Tag>(o, QStringLiteral("tags"), path);
    h.plans = decodeRecords<Plan>(o, QStringLiteral("plans"), path);
    h.counts = jsonRequired<WatchPickerCounts>(o, QStringLiteral("counts"), path);
    h.taskCount = jsonRequired<qint64>(o, QStringLiteral("taskCount"), path);
    h.loggedCount = jsonRequired<qint64>(o, QStringLiteral("loggedCount"), path);
    h.series = jsonOptional<std::vector<WatchSeries>>(o, QStringLiteral("series"), path);
    return h;
}

} // namespace vorlenk
