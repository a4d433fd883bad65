#include "VorlenkUI/Interactions/RenameAlert.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

RenameAlert::RenameAlert(SidebarItemCommands& items, const WorkspaceStore& store,
                         NavigationSelection& selection, QObject* parent)
    : QObject(parent), items_(items), store_(store), selection_(selection) {
    // The states present when the alert is first shown do not count as changes.
    connect(&selection_.selectionChanges(), &SelectionChanges::renamingItemChanged, this,
            &RenameAlert::renamingChanged);
    connect(&selection_.selectionChanges(), &SelectionChanges::pendingNewItemChanged, this,
            &RenameAlert::pendingChanged);
}

std::optional<SidebarItem> RenameAlert::servedRename() const {
    const std::optional<SidebarItem> item = selection_.renamingItem();
    if (item && (item->get<ID<Project>>() || item->get<ID<Area>>() || item->get<ID<Tag>>()))
        return item;
    return std::nullopt;
}

bool RenameAlert::presented() const {
    return selection_.pendingNewItem().has_value() || servedRename().has_value();
}

QString RenameAlert::title() const {
    if (const std::optional<PendingNewItem> pending = selection_.pendingNewItem()) {
        if (std::holds_alternative<PendingNewItem::NewProject>(pending->value))
            return uiText("command.newProject", "New Project");
        if (std::holds_alternative<PendingNewItem::NewTag>(pending->value))
            return uiText("command.newTag", "New Tag");
        return uiText("command.newArea", "New Area");
    }
    if (const std::optional<SidebarItem> item = servedRename()) {
        if (item->get<ID<Project>>())
            return uiText("rename.project", "Rename Project");
        if (item->get<ID<Area>>())
            return uiText("rename.area", "Rename Area");
        return uiText("rename.tag", "Rename Tag");
    }
    return {};
}

QString RenameAlert::placeholder() const {
    const QString project = uiText("sidebar.newProject", "New Project");
    const QString tag = uiText("tags.newTagName", "Tag name");
    const QString area = uiText("sidebar.newArea", "New Area");
    if (const std::optional<PendingNewItem> pending = selection_.pendingNewItem()) {
        if (std::holds_alternative<PendingNewItem::NewTag>(pending->value))
            return tag;
        if (std::holds_alternative<PendingNewItem::NewArea>(pending->value))
            return area;
        return project;
    }
    if (const std::optional<SidebarItem> item = servedRename()) {
        if (item->get<ID<Tag>>())
            return tag;
        if (item->get<ID<Area>>())
            return area;
    }
    return project;
}

void RenameAlert::setDraft(const QString& draft) {
    if (draft_ == draft)
        return;
    draft_ = draft;
    emit draftChanged();
}

QString RenameAlert::saveTitle() const {
    return uiText("rename.save", "Save");
}

QString RenameAlert::cancelTitle() const {
    return uiText("common.cancel", "Cancel");
}

void RenameAlert::save() {
    if (selection_.pendingNewItem()) {
        items_.commitPendingNewItem(draft_);
        return;
    }
    if (const std::optional<SidebarItem> item = selection_.renamingItem())
        items_.renameSidebarItem(*item, draft_);
}

void RenameAlert::cancel() {
    if (selection_.pendingNewItem()) {
        selection_.setPendingNewItem(std::nullopt);
        return;
    }
    // An empty name keeps the current one (a project or area that never had one gets the untitled name).
    if (const std::optional<SidebarItem> item = selection_.renamingItem())
        items_.renameSidebarItem(*item, QString());
}

void RenameAlert::renamingChanged() {
    if (const std::optional<SidebarItem> item = selection_.renamingItem()) {
        QString name;
        if (const ID<Project>* project = item->get<ID<Project>>()) {
            if (const std::optional<Project> found = store_.project(*project))
                name = found->name;
        } else if (const ID<Area>* area = item->get<ID<Area>>()) {
            if (const std::optional<Area> found = store_.area(*area))
                name = found->name;
        } else if (const ID<Tag>* tag = item->get<ID<Tag>>()) {
            if (const std::optional<Tag> found = store_.tag(*tag))
                name = found->name;
        }
        setDraft(name);
    }
    emit changed();
}

void RenameAlert::pendingChanged() {
    if (selection_.pendingNewItem())
        setDraft(QString());
    emit changed();
}

} // namespace vorlenk

#include "moc_RenameAlert.cpp"
