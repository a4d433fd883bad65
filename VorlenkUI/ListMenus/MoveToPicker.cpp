#include "VorlenkUI/ListMenus/MoveToPicker.h"

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <algorithm>

namespace vorlenk {

namespace {

QString identifier(const MoveDestination::Kind& kind) {
    if (const GtdList* list = kind.get<GtdList>())
        return QStringLiteral("move-to-list-") + toRaw(*list);
    if (const ID<Area>* area = kind.get<ID<Area>>())
        return QStringLiteral("move-to-area-") + area->rawValue;
    if (const ID<Project>* project = kind.get<ID<Project>>())
        return QStringLiteral("move-to-project-") + project->rawValue;
    return {};
}

MoveToPicker::Line line(const MoveDestination& destination, const QString& area = {}) {
    MoveToPicker::Line result;
    result.id = identifier(destination.kind);
    result.destination = destination;
    result.subtitle = area;
    result.indent = area.isEmpty() ? 0 : 1;
    // A project's area is heard with it: the list read alone does not show it set in under its area.
    result.accessibleName =
        area.isEmpty() ? destination.title
                       : uiText("movePicker.projectInArea", "%1, in %2").arg(destination.title, area);
    return result;
}

bool matches(const MoveToPicker::Line& line, const QStringList& words) {
    return std::ranges::all_of(words, [&](const QString& word) {
        return line.destination.title.contains(word, Qt::CaseInsensitive) ||
               line.subtitle.contains(word, Qt::CaseInsensitive);
    });
}

} // namespace

bool MoveToPicker::wantsPicker(const MoveDestinations& destinations) {
    size_t count = destinations.lists.size() + destinations.areas.size();
    for (const MoveDestinations::ProjectGroup& group : destinations.projectGroups)
        count += group.projects.size();
    return count > menuLimit;
}

std::vector<MoveToPicker::Line> MoveToPicker::lines(const MoveDestinations& destinations,
                                                    const QString& query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<Line> result;
    for (const MoveDestination& list : destinations.lists)
        if (Line candidate = line(list); matches(candidate, words))
            result.push_back(std::move(candidate));
    for (const MoveDestinations::Block& block : destinations.blocks()) {
        bool areaShown = false;
        if (block.area)
            if (Line candidate = line(*block.area); matches(candidate, words)) {
                result.push_back(std::move(candidate));
                areaShown = true;
            }
        for (const MoveDestination& project : block.projects) {
            Line candidate = line(project, block.area ? block.area->title : QString());
            if (!matches(candidate, words))
                continue;
            if (block.area && !areaShown) {
                candidate.indent = 0;
                candidate.shownArea = candidate.subtitle;
            }
            result.push_back(std::move(candidate));
        }
    }
    return result;
}

void MoveToPicker::open(CommandContext& context, std::vector<ID<TaskItem>> taskIds) {
    context.editorNavigation().presentation().setMovePickerTargets(MoveSheetTargets{std::move(taskIds)});
}

MoveToPicker::MoveToPicker(CommandContext& context, MoveCommands& moves, QObject* parent)
    : KeyedListModel(parent), context_(context), moves_(moves) {
    connect(&context_.editorNavigation().presentation(), &PresentationStore::movePickerTargetsChanged, this,
            &MoveToPicker::opened);
}

int MoveToPicker::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant MoveToPicker::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const Line& row = lines_[size_t(index.row())];
    switch (role) {
    case idRole:
        return row.id;
    case titleRole:
    case Qt::DisplayRole:
        return row.destination.title;
    case subtitleRole:
        return row.subtitle;
    case shownAreaRole:
        return row.shownArea;
    case indentRole:
        return row.indent;
    case selectedRole:
        return index.row() == selected_;
    case accessibleNameRole:
        return row.accessibleName;
    default:
        return {};
    }
}

QHash<int, QByteArray> MoveToPicker::roleNames() const {
    return {{idRole, "identifier"},
            {titleRole, "title"},
            {subtitleRole, "subtitle"},
            {shownAreaRole, "shownArea"},
            {indentRole, "indent"},
            {selectedRole, "selected"},
            {accessibleNameRole, "accessibleName"}};
}

bool MoveToPicker::presented() const {
    return context_.editorNavigation().presentation().movePickerTargets().has_value();
}

QString MoveToPicker::title() const {
    const auto& targets = context_.editorNavigation().presentation().movePickerTargets();
    return MoveDestinations::title(targets ? qsizetype(targets->taskIds.size()) : 0);
}

QString MoveToPicker::emptyText() {
    return uiText("movePicker.noResults", "No matching places");
}

QString MoveToPicker::placeholder() {
    return uiText("movePicker.placeholder", "List, area or project");
}

void MoveToPicker::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    emit queryChanged();
    refresh();
}

void MoveToPicker::activateRow(int row) {
    const auto& targets = context_.editorNavigation().presentation().movePickerTargets();
    if (!targets || row < 0 || row >= int(lines_.size()))
        return;
    const std::vector<ID<TaskItem>> ids = targets->taskIds;
    const MoveDestination::Kind kind = lines_[size_t(row)].destination.kind;
    // Closed first: the Upcoming list opens the When popover, which takes the keyboard from here.
    close();
    ListMenus::move(moves_, ids, kind);
}

void MoveToPicker::close() {
    context_.editorNavigation().presentation().setMovePickerTargets(std::nullopt);
}

void MoveToPicker::opened() {
    // Each opening starts from the whole catalogue as the store has it now.
    if (presented())
        destinations_ = MoveDestinations::make(context_.store());
    query_.clear();
    emit queryChanged();
    emit presentedChanged();
    refresh();
}

void MoveToPicker::refresh() {
    const int before = count();
    applyKeyed(lines_, presented() ? lines(destinations_, query_) : std::vector<Line>{});
    if (count() != before)
        emit linesChanged();
    // The first match is the one Return takes as the person narrows the list.
    selected_ = 0;
    if (!lines_.empty())
        emit dataChanged(index(0), index(count() - 1), {selectedRole});
    emit selectionChanged();
}

void MoveToPicker::select(int row) {
    if (lines_.empty())
        return;
    const int next = std::clamp(row, 0, count() - 1);
    if (next == selected_)
        return;
    const int before = selected_;
    selected_ = next;
    emit dataChanged(index(before), index(before), {selectedRole});
    emit dataChanged(index(next), index(next), {selectedRole});
    emit selectionChanged();
    emit selectionMoved(selected_);
}

} // namespace vorlenk

#include "moc_MoveToPicker.cpp"
