/*
 * Writes a drop target as one short line and reduces items dropped from elsewhere to text.
 * description tests the kinds of target in turn and asks the store only for a task's title. pastes
 * takes the optional that droppedText returns and decides whether it holds more than whitespace.
 */
#include "VorlenkUI/TaskList/Drops/ListDropHandling.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QStringList>

namespace vorlenk {

QString ListDropHandling::description(const DropTarget& target, const WorkspaceStore& store) {
    if (const auto* row = target.get<DropTarget::Row>()) {
        const std::optional<TaskItem> task = store.task(row->taskId);
        return toRaw(row->zone) + u':' + (task ? task->title : row->taskId.rawValue.toString());
    }
    if (const auto* section = target.get<DropTarget::Section>())
        return QStringLiteral("section:") + section->sectionId;
    if (const auto* sidebar = target.get<DropTarget::Sidebar>())
        return QStringLiteral("sidebar:") + sidebar->item.description();
    if (const auto* day = target.get<DropTarget::ForecastDay>()) {
        return QStringLiteral("day:") + day->day.description() + u':' +
               (day->plots == ForecastPlacement::startOrDue ? QStringLiteral("startOrDue")
                                                            : QStringLiteral("due"));
    }
    if (const auto* group = target.get<DropTarget::StatusGroup>())
        return QStringLiteral("group:") + toRaw(group->group);
    return QStringLiteral("sidebar:no-area");
}

std::optional<QString> ListDropHandling::droppedText(const std::vector<Item>& items) {
    QStringList lines;
    // An item with an empty text still counts: alone it gives an empty string rather than none,
    // and pastes then turns that down.
    bool any = false;
    for (const Item& item : items) {
        // This comes first so that a local file is skipped even when the item also carries text.
        // An invalid URL, by contrast, falls through to the item's text.
        if (item.url && item.url->isLocalFile())
            continue;
        if (item.url && item.url->isValid()) {
            lines << item.url->toString();
            any = true;
        } else if (item.text) {
            lines << *item.text;
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return lines.join(u'\n');
}

bool ListDropHandling::pastes(const std::optional<QString>& text) {
    return text && !text->trimmed().isEmpty();
}

} // namespace vorlenk
