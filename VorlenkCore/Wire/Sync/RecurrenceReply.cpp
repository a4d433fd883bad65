/*
 * Reads the reply to putting a repeat rule. The templateId is read strictly and its JsonError
 * reaches the caller; the other members go through a helper that turns a read error into absence,
 * and the lists then fall back to empty.
 */
#include "VorlenkCore/Wire/Sync/RecurrenceReply.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

namespace {

// Only JsonError is swallowed. Callers cannot tell a missing member from an unreadable one, as
// both come back as nullopt.
template <class T>
std::optional<T> forgiving(const JsonObject& object, const QString& key, const QString& path) {
    try {
        return jsonOptional<T>(object, key, path);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

RecurrenceReply RecurrenceReply::fromJson(const JsonObject& object, const QString& path) {
    return RecurrenceReply{
        .templateId = jsonRequired<QString>(object, u"templateId"_s, path),
        .rule = forgiving<RecurrenceRule>(object, u"rule"_s, path),
        .templateTask = forgiving<TaskWire>(object, u"template"_s, path),
        .checklist =
            forgiving<std::vector<TaskWire>>(object, u"checklist"_s, path).value_or(std::vector<TaskWire>{}),
        .instances =
            forgiving<std::vector<TaskWire>>(object, u"instances"_s, path).value_or(std::vector<TaskWire>{}),
        .instanceChecklist = forgiving<std::vector<TaskWire>>(object, u"instanceChecklist"_s, path)
                                 .value_or(std::vector<TaskWire>{}),
    };
}

} // namespace vorlenk
