/*
 * Decides which note, if any, lies over a collection's task list, and supplies that note's title,
 * hint, symbol and identifier. Each of those getters calls empty(), which looks up the selected
 * collection and tests the cases in a fixed order, so the getters agree as long as nothing changes
 * between them. One shared signal, raised by the selection, the fold filters and the store, tells
 * bindings to read everything again. The edit action leaves through the collection commands.
 */
#include "VorlenkUI/Collections/CollectionsContentView.h"

#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Collections/CollectionIconPicker.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

CollectionsContentView::CollectionsContentView(CommandContext& context, CollectionCommands& collections,
                                               NavigationSelection& selection, NavigationFolds& folds,
                                               QObject* parent)
    : QObject(parent), context_(context), collections_(collections), selection_(selection), folds_(folds) {
    // Forwarded even while another view is shown, because shown() itself depends on the view:
    // leaving and entering the column both have to reach the bindings.
    for (const auto signal : {&SelectionChanges::shownViewChanged, &SelectionChanges::selectionsChanged})
        connect(&selection_.selectionChanges(), signal, this, &CollectionsContentView::changed);
    connect(&folds_.foldChanges(), &FoldChanges::filtersChanged, this, &CollectionsContentView::changed);
    // Hidden, the column shows none of it, and the change of view that shows it again reads it afresh:
    // every completion elsewhere would otherwise evaluate the window's bindings on it.
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, [this] {
        if (shown())
            emit changed();
    });
}

// Gives nothing in three cases: no selection, a selected item that is not a collection, and an id
// the store no longer has. Callers need not tell them apart.
std::optional<TaskCollection> CollectionsContentView::collection() const {
    const std::optional<SidebarItem> selected = selection_.selection(AppView::collections);
    if (!selected)
        return std::nullopt;
    const ID<TaskCollection>* id = selected->get<ID<TaskCollection>>();
    return id ? context_.store().collection(*id) : std::nullopt;
}

// The order of the tests matters. The rules are dereferenced only after they are known to exist,
// and the list model is built only when no earlier case has settled the answer.
CollectionsContentView::Empty CollectionsContentView::empty() const {
    const std::optional<TaskCollection> shownCollection = collection();
    if (!shownCollection)
        return Empty::noSelection;
    const FilterRuleSet rules = ruleSet(*shownCollection);
    // Absent rules and an empty rule list are different results: the first means they could not be
    // read, the second that there are none.
    if (!rules.rules())
        return Empty::unsupported;
    if (rules.rules()->empty())
        return Empty::noRules;
    // Read for the collection itself: the page's own selection may not have caught up yet.
    const ListModel model = context_.pages().listModel(
        ViewPage{AppView::collections, SidebarItem::collection(shownCollection->id)});
    // Sections can be present without rows, so counting sections is not enough. Row counts of 0
    // and 3 give none; 0 and 0, or no sections at all, give noTasks.
    for (const ListModel::Section& section : model.sections)
        if (!section.rows.empty())
            return Empty::none;
    return Empty::noTasks;
}

// These strings are what the view compares against, so they are fixed and not translated. A new
// enumerator needs a case in each of the switches below too, or it falls out as an empty string.
QString CollectionsContentView::emptyState() const {
    switch (empty()) {
    case Empty::noSelection:
        return QStringLiteral("noSelection");
    case Empty::unsupported:
        return QStringLiteral("unsupported");
    case Empty::noRules:
        return QStringLiteral("noRules");
    case Empty::noTasks:
        return QStringLiteral("noTasks");
    case Empty::none:
        break;
    }
    return {};
}

QString CollectionsContentView::emptyTitle() const {
    switch (empty()) {
    case Empty::noSelection:
        return uiText("collections.noSelectionTitle", "No Collection Selected");
    case Empty::unsupported:
    case Empty::noRules:
    case Empty::noTasks:
        // Dereferenced without a check: empty() returns these three cases only after finding the
        // collection, and nothing may change the selection or the store between the two lookups.
        return collection()->name;
    case Empty::none:
        break;
    }
    return {};
}

QString CollectionsContentView::emptyHint() const {
    switch (empty()) {
    case Empty::noSelection:
        return uiText("collections.noSelectionHint", "Choose a collection to see its tasks.");
    case Empty::unsupported:
        return uiText("collections.unsupportedHint", "This collection uses a rule this version of Vorlenk "
                                                     "doesn’t understand, so no tasks are shown.");
    case Empty::noRules:
        return uiText("collections.noRulesHint", "This collection has no rules yet, so it matches no tasks.");
    case Empty::noTasks:
        return uiText("collections.noMatchesHint", "No tasks match this collection’s rules.");
    case Empty::none:
        break;
    }
    return {};
}

QString CollectionsContentView::emptySymbol() const {
    switch (empty()) {
    case Empty::noSelection:
        return QStringLiteral("folder.badge.gearshape");
    case Empty::unsupported:
        return QStringLiteral("exclamationmark.triangle");
    case Empty::noRules:
    case Empty::noTasks:
        // Both cases have a collection whose rules could be read, so its own icon is shown. The
        // dereference relies on empty() having just found it, as in emptyTitle().
        return CollectionIconPicker::symbol(collection()->icon);
    case Empty::none:
        break;
    }
    return {};
}

// Stable names for the notes, independent of the user's language, unlike the title and hint.
QString CollectionsContentView::emptyIdentifier() const {
    switch (empty()) {
    case Empty::noSelection:
        return QStringLiteral("collection-content-empty");
    case Empty::unsupported:
        return QStringLiteral("collection-content-unsupported");
    case Empty::noRules:
        return QStringLiteral("collection-content-no-rules");
    case Empty::noTasks:
        return QStringLiteral("collection-content-no-tasks");
    case Empty::none:
        break;
    }
    return {};
}

QString CollectionsContentView::editTitle() {
    // Shares its text key with the sidebar's edit entry, so the two read alike; keep the fallback
    // wording the same in both places.
    return uiText("command.editCollection", "Edit Collection…");
}

// The collection is looked up again at the press, since it may have gone after the button was
// drawn; in that case nothing opens.
void CollectionsContentView::editShown() {
    if (const std::optional<TaskCollection> shownCollection = collection())
        collections_.editCollection(shownCollection->id);
}

} // namespace vorlenk

#include "moc_CollectionsContentView.cpp"
