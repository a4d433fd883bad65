/*
 * Reads the options from a plan's JSON text and writes them back through a general JSON tree,
 * which is how unknown members survive a rewrite.
 */
#include "VorlenkCore/Records/PlanOptions.h"

#include "Platform/Json/AnyJSON.h"

namespace vorlenk {

namespace {

const QString includeDueKey = QStringLiteral("includeDue");

} // namespace

PlanOptions PlanOptions::fromJson(const QString& json) {
    const auto parsed = AnyJSON::fromJsonString(json);
    if (!parsed)
        return {};
    const auto* object = std::get_if<AnyJSON::Object>(&parsed->value);
    if (!object)
        return {};
    const auto member = object->find(includeDueKey);
    if (member == object->end())
        return {};
    const bool* flag = std::get_if<bool>(&member->second.value);
    // A member of another type, such as 1, leaves the pointer null, so it is tested before it is
    // read.
    return PlanOptions{.includeDue = flag && *flag};
}

QString PlanOptions::mergedInto(const QString& json) const {
    // Stays empty unless the text holds an object. With includeDue true, {"b":1} becomes an object
    // holding both b and includeDue.
    AnyJSON::Object object;
    if (const auto parsed = AnyJSON::fromJsonString(json)) {
        if (const auto* existing = std::get_if<AnyJSON::Object>(&parsed->value))
            object = *existing;
    }
    object[includeDueKey] = AnyJSON(includeDue);
    return AnyJSON(std::move(object)).jsonString();
}

} // namespace vorlenk
