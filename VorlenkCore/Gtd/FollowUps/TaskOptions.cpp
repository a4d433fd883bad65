/*
 * Reads and rewrites a task's options while keeping the whole JSON object, so entries it does not
 * understand survive a load and save. The readers look up one key at a time and treat a value of
 * the wrong type as missing. saving() returns a changed copy, and normalisedJSON() or
 * instanceJSON() turns options into the text to store, dropping default entries. No text at all
 * stands for options that say nothing.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

namespace {

const QString kSubtaskCompletion = QStringLiteral("subtaskCompletion");
const QString kOnComplete = QStringLiteral("onComplete");
const QString kOrigin = QStringLiteral("origin");

// The result points into the object, so it must not be used after that entry is erased or
// replaced.
const AnyJSON* find(const AnyJSON::Object& object, const QString& key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

// Accepts null and values of other types, answering false, so a find() result can be passed
// straight in.
bool isText(const AnyJSON* value, QLatin1String text) {
    const QString* held = value ? std::get_if<QString>(&value->value) : nullptr;
    return held && *held == text;
}

const AnyJSON::Array* arrayOf(const AnyJSON* value) {
    return value ? std::get_if<AnyJSON::Array>(&value->value) : nullptr;
}

} // namespace

TaskOptions TaskOptions::fromJson(const std::optional<QString>& json) {
    if (!json)
        return {};
    const std::optional<AnyJSON> parsed = AnyJSON::fromJsonString(*json);
    if (!parsed)
        return {};
    if (const auto* object = std::get_if<AnyJSON::Object>(&parsed->value))
        return {*object};
    return {};
}

TaskOptions TaskOptions::of(const TaskItem& task) {
    return fromJson(task.rare->optionsJSON);
}

bool TaskOptions::isEmpty() const {
    // Works on a copy: the three known keys are taken out and judged one by one, and whatever
    // remains is an unknown key that must be kept.
    AnyJSON::Object rest = object;
    const auto take = [&rest](const QString& key) -> std::optional<AnyJSON> {
        const auto it = rest.find(key);
        if (it == rest.end())
            return std::nullopt;
        AnyJSON value = it->second;
        rest.erase(it);
        return value;
    };
    const std::optional<AnyJSON> subtask = take(kSubtaskCompletion);
    const std::optional<AnyJSON> onComplete = take(kOnComplete);
    const std::optional<AnyJSON> origin = take(kOrigin);
    // Only "mirror" says the same as no entry. A text other than "mirror" or "independent" still
    // leaves mirroring on, yet counts as content so that it is not lost on saving.
    if (subtask && !isText(&*subtask, QLatin1String("mirror")))
        return false;
    if (onComplete) {
        // An array with elements counts even if none of them reads as a create-task action,
        // because saving() carries such elements along.
        const AnyJSON::Array* actions = arrayOf(&*onComplete);
        if (actions && !actions->empty())
            return false;
    }
    if (origin && !origin->isNull())
        return false;
    return rest.empty();
}

std::optional<QString> TaskOptions::normalisedJSON() const {
    if (isEmpty())
        return std::nullopt;
    AnyJSON::Object copy = object;
    if (isText(find(copy, kSubtaskCompletion), QLatin1String("mirror")))
        copy.erase(kSubtaskCompletion);
    if (const AnyJSON::Array* actions = arrayOf(find(copy, kOnComplete)); actions && actions->empty())
        copy.erase(kOnComplete);
    return AnyJSON(std::move(copy)).jsonString();
}

std::optional<QString> TaskOptions::instanceJSON() const {
    TaskOptions copy = *this;
    // The origin goes first, so options holding nothing but an origin become empty and give no
    // text.
    copy.object.erase(kOrigin);
    return copy.normalisedJSON();
}

bool TaskOptions::isMirrorEnabled() const {
    return !isText(find(object, kSubtaskCompletion), QLatin1String("independent"));
}

std::vector<CreateTaskAction> TaskOptions::createTaskActions() const {
    std::vector<CreateTaskAction> actions;
    if (const AnyJSON::Array* elements = arrayOf(find(object, kOnComplete))) {
        for (const AnyJSON& element : *elements) {
            // Elements that do not read as create-task actions are skipped, so positions here need
            // not match those in the stored array.
            if (std::optional<CreateTaskAction> action = CreateTaskAction::fromJson(element))
                actions.push_back(std::move(*action));
        }
    }
    return actions;
}

std::optional<TaskOptions::Origin> TaskOptions::origin() const {
    const AnyJSON* value = find(object, kOrigin);
    const auto* origin = value ? std::get_if<AnyJSON::Object>(&value->value) : nullptr;
    // All three members must be usable: the exact type, a text for the task and a text that parses
    // as an instant. Otherwise there is no origin rather than a partial one.
    if (!origin || !isText(find(*origin, QStringLiteral("type")), QLatin1String("onComplete")))
        return std::nullopt;
    const AnyJSON* taskId = find(*origin, QStringLiteral("taskId"));
    const AnyJSON* at = find(*origin, QStringLiteral("at"));
    const QString* taskIdText = taskId ? std::get_if<QString>(&taskId->value) : nullptr;
    const QString* atText = at ? std::get_if<QString>(&at->value) : nullptr;
    if (!taskIdText || !atText)
        return std::nullopt;
    const std::optional<QDateTime> instant = InstantText::fromJsonText(*atText);
    if (!instant)
        return std::nullopt;
    return Origin{ID<TaskItem>(*taskIdText), *instant};
}

TaskOptions TaskOptions::saving(bool mirror, const std::optional<CreateTaskAction>& followUp) const {
    TaskOptions result = *this;
    if (mirror)
        result.object.erase(kSubtaskCompletion);
    else
        result.object[kSubtaskCompletion] = AnyJSON("independent");

    // The given follow-up goes first, then the old elements that are not create-task actions, in
    // their order. Older create-task actions are all dropped: with two stored and one given, one
    // remains; with none given, none remains.
    AnyJSON::Array onComplete;
    if (followUp)
        onComplete.push_back(followUp->json());
    if (const AnyJSON::Array* old = arrayOf(find(object, kOnComplete))) {
        for (const AnyJSON& element : *old) {
            if (!CreateTaskAction::fromJson(element))
                onComplete.push_back(element);
        }
    }
    // This may store an empty array; normalisedJSON() removes it when the text is written.
    result.object[kOnComplete] = AnyJSON(std::move(onComplete));
    return result;
}

} // namespace vorlenk
