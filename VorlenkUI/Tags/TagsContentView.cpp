/*
 * Decides which empty-state overlay belongs over the content column of the Tags view and supplies
 * its texts. empty() makes the one decision, first from tag() and then from the list model of that
 * tag, and the string getters switch on its answer, so state, title, hint and identifier agree.
 * Changes of selection, filters and workspace are all merged into changed(), after which every
 * property is read anew.
 */
#include "VorlenkUI/Tags/TagsContentView.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

TagsContentView::TagsContentView(CommandContext& actions, TagsStore& tags, QObject* parent)
    : QObject(parent), actions_(actions), tags_(tags), selection_(tags.navigationSelection()),
      folds_(tags.navigationFolds()) {
    // Both signals are needed: shown() depends on the shown view, tag() on the selection.
    for (const auto signal : {&SelectionChanges::shownViewChanged, &SelectionChanges::selectionsChanged})
        connect(&selection_.selectionChanges(), signal, this, &TagsContentView::changed);
    connect(&folds_.foldChanges(), &FoldChanges::filtersChanged, this, &TagsContentView::changed);
    connect(&tags_, &TagsStore::workspaceChanged, this, &TagsContentView::changed);
}

std::optional<Tag> TagsContentView::tag() const {
    const std::optional<SidebarItem> selected = selection_.selection(AppView::tags);
    if (!selected)
        return std::nullopt;
    // The selected item need not be a tag; a null pointer here then counts as no selection, just
    // like an id the store no longer knows.
    const ID<Tag>* id = selected->get<ID<Tag>>();
    return id ? tags_.store().tag(*id) : std::nullopt;
}

TagsContentView::Empty TagsContentView::empty() const {
    const std::optional<Tag> shownTag = tag();
    if (!shownTag)
        return Empty::noSelection;
    // Held in a local so that the model outlives the loop, which works through a plain reference.
    const std::shared_ptr<const ListModel> modelShared =
        actions_.pages().sharedListModel(ViewPage{AppView::tags, SidebarItem::tag(shownTag->id)});
    const ListModel& model = *modelShared;
    // One row in any section is enough: sections with 0, 0 and 1 rows give none, while 0 and 0, or
    // no sections, give noTasks.
    for (const ListModel::Section& section : model.sections)
        if (!section.rows.empty())
            return Empty::none;
    return Empty::noTasks;
}

QString TagsContentView::emptyState() const {
    switch (empty()) {
    case Empty::noSelection:
        return QStringLiteral("noSelection");
    case Empty::noTasks:
        return QStringLiteral("noTasks");
    case Empty::none:
        break;
    }
    return {};
}

QString TagsContentView::emptyTitle() const {
    switch (empty()) {
    case Empty::noSelection:
        return uiText("tags.noSelectionTitle", "No Tag Selected");
    case Empty::noTasks:
        // empty() answers noTasks only after tag() had a value, so the optional holds one here.
        return tag()->name;
    case Empty::none:
        break;
    }
    return {};
}

QString TagsContentView::emptyHint() const {
    switch (empty()) {
    case Empty::noSelection:
        return uiText("tags.noSelectionHint", "Choose a tag to see its tasks.");
    case Empty::noTasks:
        return uiText("tags.noTasksHint", "Nothing carries this tag yet.");
    case Empty::none:
        break;
    }
    return {};
}

QString TagsContentView::emptyIdentifier() const {
    switch (empty()) {
    case Empty::noSelection:
        return QStringLiteral("tag-content-empty");
    case Empty::noTasks:
        return QStringLiteral("tag-content-no-tasks");
    case Empty::none:
        break;
    }
    return {};
}

} // namespace vorlenk

#include "moc_TagsContentView.cpp"
