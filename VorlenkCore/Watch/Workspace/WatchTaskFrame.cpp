#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<WatchTaskFrame::Section, 2> sectionTexts{{
    {WatchTaskFrame::Section::open, u"open"},
    {WatchTaskFrame::Section::logged, u"logged"},
}};

} // namespace

QString toRaw(WatchTaskFrame::Section section) {
    return rawOf(sectionTexts, section);
}

std::optional<WatchTaskFrame::Section> watchTaskFrameSectionFromRaw(const QString& raw) {
    return fromRawOf(sectionTexts, raw);
}

JsonValue WatchTaskFrame::encode(Section section, std::span<const WatchTask> tasks) {
    JsonArray array;
    array.reserve(qsizetype(tasks.size()));
    for (const WatchTask& task : tasks)
        array.append(JsonCodec<WatchTask>::encode(task));
    JsonObject o;
    jsonPut(o, QStringLiteral("section"), toRaw(section));
    o.insert(QStringLiteral("tasks"), std::move(array));
    return o;
}

QByteArray WatchTaskFrame::write(Section section, std::span<const WatchTask> tasks) {
    QByteArray out;
    // Room for tasks of a usual size, so the text is not moved as it grows.
    out.reserve(qsizetype(tasks.size()) * 512);
    // "section" sorts before "tasks".
    out += "{\"section\":";
    CanonicalJson::append(out, toRaw(section));
    out += ",\"tasks\":[";
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0)
            out += ',';
        try {
            JsonCodec<WatchTask>::write(out, tasks[i]);
        } catch (const JsonError&) {
            // Written again as a value, which fails at the same task and says where it is.
            CanonicalJson::write(encode(section, tasks));
            throw;
        }
    }
    out += "]}";
    return out;
}

JsonValue JsonCodec<WatchTaskFrame>::encode(const WatchTaskFrame& frame) {
    return WatchTaskFrame::encode(frame.section, frame.tasks);
}

WatchTaskFrame JsonCodec<WatchTaskFrame>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    const QString raw = jsonRequired<QString>(o, QStringLiteral("section"), path);
    const auto section = watchTaskFrameSectionFromRaw(raw);
    if (!section) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("section")),
                                      QStringLiteral("not a section: '%1'").arg(raw));
    }
    const QString tasksPath = jsonPath(path, QStringLiteral("tasks"));
    const JsonValue* tasks = o.find(QStringLiteral("tasks"));
    if (!tasks || tasks->isNull())
        throw JsonError::missingKey(tasksPath);
    if (!tasks->isArray())
        throw JsonError::wrongType(tasksPath, QStringLiteral("an array"));
    // Each task is read without a path first: spelling "tasks[i].key" out for every member of every task
    // costs more than reading them. A task that does not read is read again with its path, which throws
    // the same error naming where it is.
    const JsonArray& array = tasks->toArray();
    WatchTaskFrame frame{*section, {}};
    frame.tasks.reserve(size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        try {
            frame.tasks.push_back(JsonCodec<WatchTask>::decode(array.at(i), QString()));
        } catch (const JsonError&) {
            frame.tasks.push_back(JsonCodec<WatchTask>::decode(array.at(i), jsonPath(tasksPath, i)));
        }
    }
    return frame;
}

} // namespace vorlenk
