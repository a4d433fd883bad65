#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"

#include <cmath>
#include <limits>

namespace vorlenk {

namespace {

const AnyJSON* member(const AnyJSON::Object& object, const char* key) {
    const auto it = object.find(QString::fromLatin1(key));
    return it == object.end() ? nullptr : &it->second;
}

bool boolMember(const AnyJSON::Object& object, const char* key, bool fallback) {
    const AnyJSON* value = member(object, key);
    if (!value)
        return fallback;
    const bool* flag = std::get_if<bool>(&value->value);
    return flag ? *flag : fallback;
}

// Truncated toward zero; a number outside the 64-bit range reads as none.
std::optional<qint64> offsetMember(const AnyJSON::Object& object) {
    const AnyJSON* value = member(object, "dueOffsetDays");
    if (!value)
        return std::nullopt;
    const double* number = std::get_if<double>(&value->value);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    const double truncated = std::trunc(*number);
    if (truncated < -9.2e18 || truncated > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

} // namespace

std::optional<CreateTaskAction> CreateTaskAction::fromJson(const AnyJSON& json) {
    const auto* object = std::get_if<AnyJSON::Object>(&json.value);
    if (!object)
        return std::nullopt;
    const AnyJSON* type = member(*object, "type");
    const QString* typeText = type ? std::get_if<QString>(&type->value) : nullptr;
    if (!typeText || *typeText != QLatin1String("createTask"))
        return std::nullopt;

    CreateTaskAction action;
    if (const AnyJSON* gtd = member(*object, "gtd")) {
        if (const QString* text = std::get_if<QString>(&gtd->value))
            action.gtd = followUpGtdFromRaw(*text).value_or(FollowUpGtd::waitingFor);
    }
    if (const AnyJSON* title = member(*object, "title")) {
        if (const QString* text = std::get_if<QString>(&title->value))
            action.title = *text;
    }
    if (const AnyJSON* notes = member(*object, "notes")) {
        if (const QString* text = std::get_if<QString>(&notes->value))
            action.notes = *text;
    }
    AnyJSON::Object inherit;
    if (const AnyJSON* value = member(*object, "inherit")) {
        if (const auto* inner = std::get_if<AnyJSON::Object>(&value->value))
            inherit = *inner;
    }
    action.inheritProject = boolMember(inherit, "project", true);
    action.inheritArea = boolMember(inherit, "area", true);
    action.inheritTags = boolMember(inherit, "tags", true);
    action.flagged = boolMember(*object, "flagged", false);
    action.dueOffsetDays = offsetMember(*object);
    return action;
}

AnyJSON CreateTaskAction::json() const {
    // Built member by member: from initializer lists, whose members are copied, GCC's Release build took
    // the copied maps for possibly unset.
    AnyJSON::Object inherit;
    inherit.emplace(QStringLiteral("project"), AnyJSON(inheritProject));
    inherit.emplace(QStringLiteral("area"), AnyJSON(inheritArea));
    inherit.emplace(QStringLiteral("tags"), AnyJSON(inheritTags));
    AnyJSON::Object object;
    object.emplace(QStringLiteral("type"), AnyJSON("createTask"));
    object.emplace(QStringLiteral("gtd"), AnyJSON(toRaw(gtd)));
    object.emplace(QStringLiteral("title"), AnyJSON(title));
    object.emplace(QStringLiteral("notes"), notes ? AnyJSON(*notes) : AnyJSON(AnyJSON::Null{}));
    object.emplace(QStringLiteral("inherit"), AnyJSON(std::move(inherit)));
    object.emplace(QStringLiteral("flagged"), AnyJSON(flagged));
    object.emplace(QStringLiteral("dueOffsetDays"),
                   dueOffsetDays ? AnyJSON(static_cast<double>(*dueOffsetDays)) : AnyJSON(AnyJSON::Null{}));
    return AnyJSON(std::move(object));
}

} // namespace vorlenk
