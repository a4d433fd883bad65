/*
 * Converts watch commands to and from JSON and derives a text key for what each one changes. On
 * the way out, the alternative held in the action yields its fields, which are wrapped under the
 * case name at the same index. On the way in, the one known case name found gives that index back,
 * and a switch on it builds the alternative. The when value and the containers nest the same
 * one-key object form, so they share the lookup that refuses a missing or doubled case.
 */
#include "VorlenkCore/Watch/Command/WatchCommand.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Values/InstantText.h"

#include <array>

namespace vorlenk {

namespace {

// The order matters: toJson looks a name up by action.index() and fromJson switches on the
// position found here, so a name's place must match both its alternative in the action variant and
// its case number below. For instance, setFlagged stands at 6 and is read by case 6.
constexpr std::array<const char*, 13> caseNames{
    "setCompleted", "markReviewed", "setCompletion", "moveTask", "toggleNoteCheckbox",
    "setWhen",      "setFlagged",   "rename",        "setNotes", "removeTag",
    "assign",       "setStart",     "setDue"};

const QString oneKey = QStringLiteral("Invalid number of keys found, expected one.");

// The one member of `object` whose key is among `names`; refuses none or several.
std::pair<int, JsonObject> oneCase(const JsonObject& object, const char* const* names, int count,
                                   const QString& path) {
    int found = -1;
    // Only the listed names are counted and other keys are passed over, so {"today":{},"x":1}
    // still reads as today.
    for (int i = 0; i < count; ++i) {
        if (object.contains(QString::fromLatin1(names[i]))) {
            if (found >= 0)
                throw JsonError(JsonError::Kind::wrongType, path, oneKey);
            found = i;
        }
    }
    if (found < 0)
        throw JsonError(JsonError::Kind::wrongType, path, oneKey);
    const QString key = QString::fromLatin1(names[found]);
    // The member is decoded as an object even for a case without fields, and the path gains the
    // key so that errors point inside the case.
    return {found, JsonCodec<JsonObject>::decode(object.value(key), jsonPath(path, key))};
}

// Wraps a value as a one-member object, the shape oneCase takes apart again.
JsonObject single(const QString& key, JsonValue value) {
    JsonObject o;
    o.insert(key, std::move(value));
    return o;
}

// A case without a value is written as an empty object, {"today":{}}, and a day sits one level
// deeper under "_0". decodeWhen looks for the same keys, so the two must change together.
JsonObject encodeWhen(const WatchWhen& when) {
    switch (when.kind) {
    case WatchWhen::Kind::today:
        return single("today", JsonObject());
    case WatchWhen::Kind::someday:
        return single("someday", JsonObject());
    case WatchWhen::Kind::day:
        // A day kind that holds no day is written with a default DayDate instead of failing.
        return single("day", single("_0", JsonCodec<DayDate>::encode(when.day.value_or(DayDate{}))));
    }
    // Reached only by a kind with no case above; the empty object has no case key, so decodeWhen
    // would refuse it.
    return {};
}

WatchWhen decodeWhen(const JsonValue& json, const QString& path) {
    static constexpr std::array<const char*, 3> names{"today", "someday", "day"};
    const auto [index, fields] = oneCase(JsonCodec<JsonObject>::decode(json, path), names.data(), 3, path);
    if (index == 2)
        return WatchWhen::onDay(jsonRequired<DayDate>(fields, "_0", jsonPath(path, "day")));
    // These two cases carry no value, so whatever their object holds is ignored.
    return {index == 0 ? WatchWhen::Kind::today : WatchWhen::Kind::someday, std::nullopt};
}

// Project and area keep their id under "_0", as in {"area":{"_0":"A"}}, while none is written as
// an empty object without an id.
JsonObject encodeContainer(const WatchContainer& c) {
    switch (c.kind) {
    case WatchContainer::Kind::project:
        return single("project", single("_0", c.id));
    case WatchContainer::Kind::area:
        return single("area", single("_0", c.id));
    case WatchContainer::Kind::none:
        return single("none", JsonObject());
    }
    return {};
}

WatchContainer decodeContainer(const JsonValue& json, const QString& path) {
    static constexpr std::array<const char*, 3> names{"project", "area", "none"};
    const auto [index, fields] = oneCase(JsonCodec<JsonObject>::decode(json, path), names.data(), 3, path);
    // Index 2 is "none", which has no id to read, so a default container is returned before "_0"
    // is asked for.
    if (index == 2)
        return {};
    const QString at = jsonPath(path, QString::fromLatin1(names[size_t(index)]));
    return {index == 0 ? WatchContainer::Kind::project : WatchContainer::Kind::area,
            jsonRequired<QString>(fields, "_0", at)};
}

// Takes the forms of InstantText::fromJsonText, so "2024-05-01 08:30:00" without a zone is read as
// UTC. The QDateTime codec accepts the same texts; only the wording of the error differs.
QDateTime decodeInstant(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    const auto instant = InstantText::fromJsonText(text);
    if (!instant)
        throw JsonError::invalidValue(path, QStringLiteral("Not an ISO 8601 date: ") + text);
    return *instant;
}

} // namespace

// The prefix keeps different kinds of change to one task apart, so a rename and a notes change
// give different keys. Some kinds share a key on purpose of their text: SetWhen and SetStart both
// give "when-" and the task, and SetCompleted and SetCompletion both give the bare task id.
QString WatchCommand::targetId() const {
    return std::visit(Overloaded{
                          [](const SetCompleted& a) { return a.task.rawValue.toString(); },
                          [](const SetCompletion& a) { return a.task.rawValue.toString(); },
                          [](const MarkReviewed& a) { return a.project.rawValue.toString(); },
                          [](const MoveTask& a) { return "move-" + a.task.rawValue; },
                          [](const ToggleNoteCheckbox& a) {
                              // The index tells the checkboxes of one note apart: 0 and 2 in task
                              // T give "note-T-0" and "note-T-2".
                              return "note-" + a.task.rawValue + "-" + QString::number(a.index);
                          },
                          [](const SetWhen& a) { return "when-" + a.task.rawValue; },
                          [](const SetStart& a) { return "when-" + a.task.rawValue; },
                          [](const SetFlagged& a) { return "flag-" + a.task.rawValue; },
                          [](const Rename& a) { return "title-" + a.task.rawValue; },
                          [](const SetNotes& a) { return "notes-" + a.task.rawValue; },
                          [](const RemoveTag& a) { return "tag-" + a.task.rawValue + "-" + a.tag.rawValue; },
                          [](const Assign& a) { return "container-" + a.task.rawValue; },
                          [](const SetDue& a) { return "due-" + a.task.rawValue; },
                      },
                      action);
}

QByteArray WatchCommand::encoded() const {
    return CanonicalJson::write(toJson());
}

// Only parses the bytes to an object; the checks of the fields are left to fromJson, whose errors
// pass through to the caller.
WatchCommand WatchCommand::decode(QByteArrayView json) {
    return fromJson(CanonicalJson::parseObject(json));
}

JsonObject WatchCommand::toJson() const {
    // Each lambda builds just the fields of its own alternative, and the case name is added once
    // at the end. The keys are those fromJson asks for, so a key renamed here must be renamed
    // there too.
    JsonObject fields = std::visit(
        Overloaded{
            [](const SetCompleted& a) {
                return JsonObject{{"task", a.task.rawValue}, {"completed", a.completed}};
            },
            [](const MarkReviewed& a) {
                return JsonObject{{"project", a.project.rawValue}};
            },
            [](const SetCompletion& a) {
                return JsonObject{{"task", a.task.rawValue}, {"completion", a.completion}};
            },
            [](const MoveTask& a) {
                JsonObject o{{"task", a.task.rawValue}};
                jsonPut(o, "after", a.after);
                jsonPut(o, "before", a.before);
                return o;
            },
            [](const ToggleNoteCheckbox& a) {
                return JsonObject{
                    {"task", a.task.rawValue}, {"index", a.index}, {"text", a.text}, {"checked", a.checked}};
            },
            [](const SetWhen& a) {
                return JsonObject{{"task", a.task.rawValue}, {"when", encodeWhen(a.when)}};
            },
            [](const SetFlagged& a) {
                return JsonObject{{"task", a.task.rawValue}, {"flagged", a.flagged}};
            },
            [](const Rename& a) {
                return JsonObject{{"task", a.task.rawValue}, {"from", a.from}, {"to", a.to}};
            },
            [](const SetNotes& a) {
                JsonObject o{{"task", a.task.rawValue}};
                jsonPut(o, "from", a.from);
                jsonPut(o, "to", a.to);
                return o;
            },
            [](const RemoveTag& a) {
                return JsonObject{{"task", a.task.rawValue}, {"tag", a.tag.rawValue}};
            },
            [](const Assign& a) {
                return JsonObject{{"task", a.task.rawValue},
                                  {"from", encodeContainer(a.from)},
                                  {"to", encodeContainer(a.to)}};
            },
            [](const SetStart& a) {
                JsonObject o{{"task", a.task.rawValue}};
                jsonPut(o, "from", a.from);
                jsonPut(o, "to", a.to);
                return o;
            },
            [](const SetDue& a) {
                JsonObject o{{"task", a.task.rawValue}};
                jsonPut(o, "from", a.from);
                jsonPut(o, "to", a.to);
                return o;
            },
        },
        action);
    // The id is written in upper case without braces, and the action becomes a one-key object such
    // as {"setFlagged":{"task":"T","flagged":true}}. Moving the fields out is fine here, as the
    // index comes from the action itself.
    const JsonObject command{
        {"id", id.toString(QUuid::WithoutBraces).toUpper()},
        {"issuedAt", InstantText::toJsonText(issuedAt)},
        {"action", single(QString::fromLatin1(caseNames[action.index()]), std::move(fields))}};
    return command;
}

WatchCommand WatchCommand::fromJson(const JsonObject& o) {
    WatchCommand command;
    const QString idText = jsonRequired<QString>(o, "id");
    command.id = QUuid::fromString(idText);
    // QUuid::fromString gives the null id for malformed text as well as for the written-out null
    // UUID, so the text itself has to tell the two apart.
    if (command.id.isNull() && idText != QStringLiteral("00000000-0000-0000-0000-000000000000")) {
        throw JsonError::invalidValue("id", QStringLiteral("Not a UUID: ") + idText);
    }
    // Fetched as a raw value so that decodeInstant, and not the QDateTime codec, reads it and
    // words the error.
    command.issuedAt = decodeInstant(jsonRequired<JsonValue>(o, "issuedAt"), "issuedAt");
    const JsonObject actionObject = jsonRequired<JsonObject>(o, "action");
    // Named apart rather than bound: the lambda below reads the fields, and clang before 16 cannot
    // capture a structured binding.
    const std::pair<int, JsonObject> chosen =
        oneCase(actionObject, caseNames.data(), int(caseNames.size()), "action");
    const int index = chosen.first;
    const JsonObject& f = chosen.second;
    const QString p = jsonPath("action", QString::fromLatin1(caseNames[size_t(index)]));
    // Shared by the cases that name a task. Braced initialisers are evaluated left to right, so a
    // missing task is reported before a bad field that follows it.
    const auto task = [&] { return jsonRequired<ID<TaskItem>>(f, "task", p); };
    switch (index) {
    case 0:
        command.action = SetCompleted{task(), jsonRequired<bool>(f, "completed", p)};
        break;
    case 1:
        command.action = MarkReviewed{jsonRequired<ID<Project>>(f, "project", p)};
        break;
    case 2:
        command.action = SetCompletion{task(), jsonRequired<double>(f, "completion", p)};
        break;
    case 3:
        // Either neighbour may be absent, so neither is required here.
        command.action = MoveTask{task(), jsonOptional<ID<TaskItem>>(f, "after", p),
                                  jsonOptional<ID<TaskItem>>(f, "before", p)};
        break;
    case 4:
        command.action =
            ToggleNoteCheckbox{task(), jsonRequired<qint64>(f, "index", p),
                               jsonRequired<QString>(f, "text", p), jsonRequired<bool>(f, "checked", p)};
        break;
    case 5:
        // The value is handed over undecoded, as decodeWhen checks the one-key form itself and
        // needs the longer path for its errors.
        command.action =
            SetWhen{task(), decodeWhen(jsonRequired<JsonValue>(f, "when", p), jsonPath(p, "when"))};
        break;
    case 6:
        command.action = SetFlagged{task(), jsonRequired<bool>(f, "flagged", p)};
        break;
    case 7:
        // Both titles are required, whereas setNotes below accepts an absent text on either side.
        command.action =
            Rename{task(), jsonRequired<QString>(f, "from", p), jsonRequired<QString>(f, "to", p)};
        break;
    case 8:
        command.action =
            SetNotes{task(), jsonOptional<QString>(f, "from", p), jsonOptional<QString>(f, "to", p)};
        break;
    case 9:
        command.action = RemoveTag{task(), jsonRequired<ID<Tag>>(f, "tag", p)};
        break;
    case 10:
        command.action =
            Assign{task(), decodeContainer(jsonRequired<JsonValue>(f, "from", p), jsonPath(p, "from")),
                   decodeContainer(jsonRequired<JsonValue>(f, "to", p), jsonPath(p, "to"))};
        break;
    case 11:
        command.action =
            SetStart{task(), jsonOptional<DayDate>(f, "from", p), jsonOptional<DayDate>(f, "to", p)};
        break;
    // oneCase returns only positions within caseNames, so with thirteen names this is reached by
    // 12, setDue, alone. A name added to the table without a case of its own would be read as a
    // due date.
    default:
        command.action =
            SetDue{task(), jsonOptional<DayDate>(f, "from", p), jsonOptional<DayDate>(f, "to", p)};
        break;
    }
    return command;
}

} // namespace vorlenk
