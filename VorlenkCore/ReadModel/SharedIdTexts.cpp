#include "VorlenkCore/ReadModel/SharedIdTexts.h"

namespace vorlenk {

void SharedIdTexts::share(TaskItem& task) {
    // The task's own id first: a subtask read after its parent then shares the parent's text.
    share(task.id.rawValue);
    if (task.parentId)
        share(task.parentId->rawValue);
    if (task.projectId)
        share(task.projectId->rawValue);
    if (task.areaId)
        share(task.areaId->rawValue);
    for (ID<Tag>& tag : task.tagIds)
        share(tag.rawValue);
}

void SharedIdTexts::share(QString& text) {
    if (text.isEmpty())
        return;
    if (const auto found = texts_.constFind(QStringView(text)); found != texts_.cend()) {
        text = found.value();
        return;
    }
    // The key views the text the pool keeps, whose storage stays put however the hash grows.
    texts_.emplace(QStringView(text), text);
}

} // namespace vorlenk
