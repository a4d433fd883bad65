/*
 * Flattens the sections of a list page into one run of lines for the view: a section's header,
 * then its calendar events, then its rows. TaskListEntries::build makes the whole run in one pass,
 * while Maker hands out single lines; both use the same LineBuilder, so a line's content does not
 * depend on the way it was asked for. Ids can differ, though: build sends its lines through push,
 * which tells repeated ids apart, and Maker returns them with the plain id. The page's state and
 * the store are read through a Context that is held by reference.
 */
#include "VorlenkUI/TaskList/TaskListEntries.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Design/Type/RowFonts.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RowParts/Badges/TaskBadges.h"
#include "VorlenkUI/RowParts/GhostRowModel.h"
#include "VorlenkUI/RowParts/RepeatChips.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"
#include "VorlenkUI/RowParts/TagChipStyle.h"
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"
#include "VorlenkUI/TaskList/Project/ProjectHeaderActions.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"
#include "VorlenkUI/TaskList/Rules/TaskListSectionRules.h"
#include "VorlenkUI/TaskList/Rules/TaskListSectionTitle.h"
#include "VorlenkUI/TaskRow/CompletionRingText.h"

#include <QColor>
#include <QHash>
#include <array>

namespace vorlenk {

namespace {

// Makes the lines of one page. It is an aggregate whose first two members both callers fill by
// position, so context and leadingSection must stay first and in this order.
struct LineBuilder {
    // Not a copy: the context must live as long as the builder, which for a Maker means as long as
    // the Maker itself.
    const TaskListEntries::Context& context;
    // The first section the page shows: an area header there sits closer to the top.
    std::optional<QString> leadingSection{};
    // Only push adds to it. headerLine, eventLines and rowLine return their line instead, which
    // lets Maker use them without collecting anything.
    std::vector<TaskListEntry> entries{};
    // How many lines were pushed under each id, counted by the id before a suffix is added.
    QHash<QString, int> seen{};
    // A tag's chip, open and completed, as the view's model: a list shows the same few tags on row after
    // row, and a chip's colours take mixing in a perceptual space. Kept with the tag it was made of.
    std::array<QHash<ID<Tag>, std::pair<Tag, QVariant>>, 2> chips{};

    // A kept chip is used again only while its tag equals the given one; a changed tag gets a new
    // chip that replaces the old under the same id. Contrast and palette are not compared, so the
    // cache relies on both staying the same for the builder's life.
    QVariant chip(const Tag& tag, bool isCompleted) {
        auto& made = chips[isCompleted ? 1 : 0];
        const auto found = made.constFind(tag.id);
        if (found != made.cend() && found->first == tag)
            return found->second;
        const QVariant chip =
            TagChipStyle::make(tag, isCompleted, false, context.increaseContrast, context.palette)
                .toVariant();
        made.insert(tag.id, {tag, chip});
        return chip;
    }

    // Ids must be unique in a list; a row shown twice (never expected) keeps the later copies apart.
    void push(TaskListEntry entry) {
        // A new id starts at zero and the count is read before it is raised: the first "a" keeps
        // its id, the second becomes "a#1" and the third "a#2".
        const int count = seen[entry.id]++;
        if (count > 0)
            entry.id += QStringLiteral("#%1").arg(count);
        entries.push_back(std::move(entry));
    }

    std::optional<QString> contextLine(const ListModel::Section& section, const TaskItem& task,
                                       bool isSubtask) const {
        if (!section.showsRowContext || isSubtask)
            return std::nullopt;
        // The callbacks must return pointers, so what they find is kept in these locals, which
        // outlive the call. A second lookup of the same kind overwrites the value an earlier
        // pointer refers to.
        std::optional<Project> project;
        std::optional<Area> area;
        return PresentationTexts::contextLine(
            task,
            [&](const ID<Project>& id) -> const Project* {
                project = context.store.project(id);
                return project ? &*project : nullptr;
            },
            [&](const ID<Area>& id) -> const Area* {
                area = context.store.area(id);
                return area ? &*area : nullptr;
            },
            context.page);
    }

    // Fills what rows drawn like a task share: content, ring, badges and tag chips. The caller
    // must set entry.kind first, since the notes check reads it. Opacity, indent and enabled are
    // left to rowLine, which also replaces some of the values written here for context parents and
    // ghosts.
    void fillTaskRow(TaskListEntry& entry, const ListModel::Section& section, const TaskItem& task,
                     bool isSubtask, bool offersFold) {
        const WorkspaceStore& store = context.store;
        const std::vector<Tag> tags = store.tagsFor(task);
        const std::optional<RepeatChipModel> repeatChip = RepeatChips::model(store, task, context.calendar);
        const auto attached = store.indexes().attachmentsByTask.constFind(task.id);
        // A task without an entry in the index has no attachments; the iterator may be read only
        // after the cend test.
        const qint64 attachmentCount =
            attached == store.indexes().attachmentsByTask.cend() ? 0 : qint64(attached->size());
        const bool open = context.openTask && *context.openTask == task.id;
        TaskRowContent::Inputs inputs;
        inputs.task = task;
        inputs.ring = store.ringAppearance(task);
        inputs.tagCount = qsizetype(tags.size());
        if (const auto progress = store.subtaskProgress(task.id))
            inputs.subtaskProgress = std::pair<qint64, qint64>(progress->first, progress->second);
        // Left unset, rather than false, on rows that offer no fold. Only the last branch of
        // rowLine offers one.
        if (offersFold)
            inputs.isCollapsed = context.collapsedTasks.contains(task.id);
        inputs.context = contextLine(section, task, isSubtask);
        inputs.awayList = TaskListRowRules::awayList(section, task, isSubtask, store.today());
        inputs.hasRepeatChip = repeatChip.has_value();
        inputs.hasAttachments = attachmentCount > 0;
        inputs.layout = context.layout;
        inputs.accessibilitySize = context.accessibilitySize;
        inputs.today = store.today();
        // The notes show in the task's open editor: the title line's badge reads as revealed while it is
        // open.
        if ((entry.kind == TaskListEntry::Kind::task || entry.kind == TaskListEntry::Kind::editor) &&
            task.notes && !task.notes->isEmpty())
            inputs.notesRevealed = open;
        // All inputs have to be set by now: the content is computed once, and the title's weight,
        // the choice of badges and the accessible name below are read from it.
        entry.row = TaskRowContent::make(inputs);
        // While the task's editor closes, arrive is true and landed is false. Once it has closed,
        // both are true, and on other rows arrive is false and landed true. An unset id in the
        // context equals no task.
        entry.decorationsArrive = context.closingEditor == task.id || context.closedEditor == task.id;
        entry.decorationsLanded = context.closingEditor != task.id;
        entry.titleFont = RowFonts::rowTitle(context.density, entry.row.titleMedium ? FontWeight::medium
                                                                                    : FontWeight::regular);
        entry.ring = inputs.ring;
        entry.ringLabel = CompletionRingText::label(entry.ring);
        entry.ringValue = CompletionRingText::value(entry.ring);
        entry.taskId = task.id;
        entry.draft = task.title;
        entry.accessibleName = entry.row.title;

        // The notes and the attachments show in the task's open editor: their badges read as revealed
        // while it is open, and a click opens it. The badge group leaves out what the title line shows.
        std::optional<AttachmentBadge> attachments;
        if (attachmentCount > 0)
            attachments = AttachmentBadge{attachmentCount, open, [] {}};
        std::optional<RowReveal> notesReveal;
        if (entry.row.badgesRevealNotes)
            notesReveal = RowReveal{open, [] {}};
        // Used only to derive the entries below and then dropped, so the callbacks it is given do
        // nothing.
        const TaskBadges badges{
            task,       context.calendar, store.today(), entry.row.badgesShowDefer, entry.row.badgesShowNotes,
            repeatChip, attachments,      notesReveal};
        entry.badges = badges.entries(context.palette);
        entry.badgeFontSize = RowPartMetrics::smallFontSize(context.density);
        entry.leadingBadges.clear();
        if (entry.row.deferredStart)
            entry.leadingBadges = TaskBadges::deferEntries(*entry.row.deferredStart, context.calendar,
                                                           store.today(), context.palette);
        entry.tagChips.clear();
        for (const Tag& tag : tags)
            entry.tagChips.push_back(chip(tag, task.isCompleted));
    }

    // The section's calendar events as one block under its header: the capped rows, then the line
    // counting the rest. Each line knows its place in the block, which draws one tinted ground.
    std::vector<TaskListEntry> eventLines(const AgendaSectionItem& item) const {
        std::vector<TaskListEntry> made;
        // A collapsed section hides its events along with its rows, while addSection still pushes
        // its header.
        if (item.section->isCollapsed || item.events.empty())
            return made;
        const AgendaMerge::Capped capped = CalendarEventRows::capped(item.events);
        // The counting line belongs to the block, so it has to be included for the ends to come
        // out right. Five rows with three more left out make six lines: the first row is "first",
        // the other four are "middle" and the counting line is "last". With none left out, the
        // fifth row is "last".
        const qsizetype lines = qsizetype(capped.rows.size()) + (capped.more > 0 ? 1 : 0);
        const auto place = [lines](qsizetype index) {
            // Tested before the rest, because a lone line has index 0 and would otherwise be
            // "first" in a block that has no "last".
            if (lines == 1)
                return QStringLiteral("only");
            return index == 0           ? QStringLiteral("first")
                   : index == lines - 1 ? QStringLiteral("last")
                                        : QStringLiteral("middle");
        };
        const QVariantMap sizes{
            {QStringLiteral("titleSize"), CalendarEventRows::titleSize(context.density)},
            {QStringLiteral("timeSize"), CalendarEventRows::timeSize(context.density)},
        };
        qsizetype index = 0;
        for (const AgendaRow& row : capped.rows) {
            TaskListEntry entry;
            // Events share one id space with headers and rows in the finished list, and the prefix
            // keeps them apart.
            entry.id = QStringLiteral("event:") + row.id();
            entry.kind = TaskListEntry::Kind::event;
            entry.sectionId = item.section->id;
            entry.leadingInset = CalendarEventRows::leadingInset(context.density);
            entry.enabled = false;
            const QString time = CalendarEventRows::timeText(row, item.showsDay, context.calendar);
            // This assignment replaces the whole map, so it has to come before the keys set one by
            // one below.
            entry.event = sizes;
            entry.event[QStringLiteral("title")] = row.event.title;
            entry.event[QStringLiteral("timeText")] = time;
            entry.event[QStringLiteral("color")] = CalendarEventRows::barColor(row.event.colorHex);
            entry.event[QStringLiteral("identifier")] =
                QStringLiteral("calendar-event-") + row.event.eventIdentifier;
            entry.event[QStringLiteral("blockPlace")] = place(index++);
            entry.accessibleName = CalendarEventRows::accessibilityText(row, item.showsDay, context.calendar);
            made.push_back(std::move(entry));
        }
        if (capped.more > 0) {
            TaskListEntry entry;
            // The line stands for no single event, so it is named after its section; that keeps
            // the counting lines of several sections distinct.
            entry.id = QStringLiteral("events-more:") + item.section->id;
            entry.kind = TaskListEntry::Kind::event;
            entry.sectionId = item.section->id;
            entry.leadingInset = CalendarEventRows::leadingInset(context.density);
            entry.enabled = false;
            entry.event = sizes;
            entry.event[QStringLiteral("more")] = CalendarEventRows::moreText(capped.more);
            entry.event[QStringLiteral("identifier")] = QStringLiteral("calendar-more-events");
            // The loop left index one past the last row, which equals lines - 1 here. The place is
            // therefore "last", or "only" if no row came through the cap.
            entry.event[QStringLiteral("blockPlace")] = place(index);
            entry.accessibleName = CalendarEventRows::moreText(capped.more);
            made.push_back(std::move(entry));
        }
        return made;
    }

    // Does not ask whether the section has a header at all; addSection and Maker::header check
    // that before calling.
    TaskListEntry headerLine(const ListModel::Section& section) const {
        const RowDensity density = context.density;
        TaskListEntry header;
        header.id = QStringLiteral("section:") + section.id;
        header.kind = TaskListEntry::Kind::section;
        header.sectionId = section.id;
        const TaskListSectionRules::Insets insets = TaskListSectionRules::headerInsets(section.kind, density);
        header.leadingInset = insets.leading;
        header.topInset = insets.top;
        header.shade = section.headerShadePosition();
        header.backdrop = RowBackdrop::slice(header.shade, density);
        // Made before the title, which is taken from it. If no section leads the page,
        // leadingSection is unset and equals no id, so no header is treated as the first.
        header.group = GroupHeader::make(section, leadingSection == section.id, context.store, density);
        // The header's own title where it draws one; the plain section title otherwise.
        header.sectionTitle =
            header.group->title.isEmpty()
                ? TaskListSectionTitle::of(section.kind, context.store.today(), context.calendar)
                : header.group->title;
        header.sectionCollapsed = section.isCollapsed;
        header.accessibleName = header.sectionTitle;
        // Only project groups and logged sections give their header a project; for other kinds
        // projectId keeps its default.
        if (const auto* group = section.kind.get<ListModel::SectionKind::ProjectGroup>())
            header.projectId = group->project.id;
        if (const auto* logged = section.kind.get<ListModel::SectionKind::LoggedTasks>()) {
            header.projectId = logged->projectId;
            // The count takes in all rows of the section, also while it is collapsed and none of
            // them is in the list.
            header.loggedToggle =
                ProjectHeaderActions::loggedToggleTitle(qint64(section.rows.size()), !section.isCollapsed);
            header.loggedToggleFontSize = RowPartMetrics::smallFontSize(density);
        }
        return header;
    }

    // Pushes a section's lines in the order they are drawn. The header goes in before the
    // collapsed check, so a folded section keeps the line that can unfold it.
    void addSection(const AgendaSectionItem& item) {
        const ListModel::Section& section = item.section;
        if (TaskListSectionRules::hasHeader(section))
            push(headerLine(section));
        for (TaskListEntry& event : eventLines(item))
            push(std::move(event));
        if (section.isCollapsed)
            return;
        for (qsizetype index = 0; index < qsizetype(section.rows.size()); ++index)
            push(rowLine(section, section.rows[size_t(index)], index));
    }

    // Makes the line for one row; index is the row's place in its section and decides
    // firstInSection and the shade. The order of the branches matters: header rows answer
    // taskItem() too, which is how open can be true for them, so the general task branch has to
    // stay last or it would take them.
    TaskListEntry rowLine(const ListModel::Section& section, const ListRow& row, qsizetype index) {
        const RowDensity density = context.density;
        TaskListEntry entry;
        entry.id = row.id();
        entry.sectionId = section.id;
        entry.firstInSection = index == 0;
        entry.leadingInset = TaskListSectionRules::rowLeadingInset(density);
        entry.shade = section.shadePosition(index);
        entry.backdrop = RowBackdrop::slice(entry.shade, density);
        const bool open = [&] {
            const TaskItem* task = row.taskItem();
            return task && context.openTask && *context.openTask == task->id;
        }();
        // A closing editor stays in its row until its close has played; then the plain row returns.
        const bool closing = !open && [&] {
            const TaskItem* task = row.taskItem();
            return task && context.closingEditor && *context.closingEditor == task->id;
        }();

        if (const auto* header = row.get<ListRow::Header>()) {
            // Only open counts here. A header returns to its plain kind as soon as its editor
            // starts to close, whereas a task row keeps the editor kind until the close is over.
            entry.kind = open ? TaskListEntry::Kind::headerEditor : TaskListEntry::Kind::header;
            entry.header = HeaderRowContent::make(header->task(), density);
            // Headers do not pass through fillTaskRow, so the task id and the draft are set here.
            entry.taskId = header->task().id;
            entry.draft = header->task().title;
            entry.selected = context.selected.contains(header->task().id);
            entry.draggable = true;
            entry.accessibleName = entry.header->title;
        } else if (const auto* project = row.get<ListRow::ProjectRow>()) {
            entry.kind = TaskListEntry::Kind::project;
            entry.projectId = project->project().id;
            // A project row dragged onto the list becomes a task there.
            entry.draggable = true;
            entry.project =
                ProjectRowContent::make(project->project(), context.store.projectTally(project->project().id),
                                        context.store.today(), context.calendar, density);
            // A project's name reads in the face and size of the task titles around it.
            entry.titleFont = RowFonts::rowTitle(density, FontWeight::regular);
            entry.accessibleName = entry.project->name;
        } else if (const auto* parent = row.get<ListRow::ContextParent>()) {
            entry.kind = TaskListEntry::Kind::contextParent;
            // Called before the passive look is applied, since it writes the bare title as the
            // accessible name, which is replaced below.
            fillTaskRow(entry, section, parent->task(), false, false);
            entry.enabled = false;
            entry.opacity = 0.55;
            // A passive row that only says where the tasks below belong: it reads as "In <parent>".
            entry.accessibleName = uiText("tags.contextParent", "In ") + parent->task().title;
        } else if (const auto* logged = row.get<ListRow::Logged>()) {
            entry.kind = TaskListEntry::Kind::logged;
            fillTaskRow(entry, section, logged->task(), false, false);
            entry.enabled = false;
            entry.opacity = 0.6;
        } else if (const auto* ghost = row.get<ListRow::Ghost>()) {
            entry.kind = TaskListEntry::Kind::ghost;
            // A copy of the template with the ghost's own title and dates, marked as not
            // completed, so the shared task code can draw it. It keeps the template's id, so
            // attachments and subtask progress are looked up as the template's.
            TaskItem shown = ghost->ghost().templateTask;
            shown.title = ghost->ghost().title;
            shown.startDate = ghost->ghost().start;
            shown.dueDate = ghost->ghost().due;
            shown.isCompleted = false;
            fillTaskRow(entry, section, shown, false, false);
            // fillTaskRow has just stored the template's id; without this reset the ghost's line
            // would pass for the template task. The ring values below replace that call's results
            // too, so all of this must come after it.
            entry.taskId.reset();
            entry.seriesGhost = std::optional<SeriesGhost>(ghost->ghost());
            entry.ghost = GhostRowModel{ghost->ghost(),
                                        RepeatChips::seriesSummary(context.store, ghost->ghost().templateTask,
                                                                   context.calendar),
                                        context.calendar}
                              .toVariant(density);
            entry.ring = RingAppearance{};
            entry.ring.isSomeday = true;
            // The label and value are made again because the earlier ones describe the ring of the
            // copied template.
            entry.ringLabel = CompletionRingText::label(entry.ring);
            entry.ringValue = CompletionRingText::value(entry.ring);
            entry.enabled = false;
        } else if (const TaskItem* task = row.taskItem()) {
            const bool isSubtask = row.isSubtask();
            entry.kind = open || closing ? TaskListEntry::Kind::editor : TaskListEntry::Kind::task;
            fillTaskRow(entry, section, *task, isSubtask, true);
            entry.indent = isSubtask ? RowRhythm::indentWidth(density) : 0;
            entry.opacity = TaskListRowRules::opacity(section, *task, isSubtask, context.store.today());
            // Overrides the opacity the rules gave, so an absent parent is as faint as a context
            // parent.
            if (row.is<ListRow::AbsentParent>())
                entry.opacity = 0.55;
            entry.selected = context.selected.contains(task->id);
            entry.draggable = true;
            entry.nestable = !isSubtask;
            entry.block = TaskListRowRules::blockRow(section, *task, index, isSubtask);
            if (isSubtask) {
                entry.foldParent = task->parentId;
                entry.accessibleValue = TaskListRowRules::subtaskValue();
            }
        }
        return entry;
    }
};

} // namespace

// A task id alone is not enough: context parents and logged rows get one from fillTaskRow but take
// no mark. Ghosts have neither the id nor a fitting kind.
bool TaskListEntries::takesSelectionMark(const TaskListEntry& line) {
    using Kind = TaskListEntry::Kind;
    return line.taskId && (line.kind == Kind::task || line.kind == Kind::editor ||
                           line.kind == Kind::header || line.kind == Kind::headerEditor);
}

std::vector<TaskListEntry> TaskListEntries::build(const ListModel& model, const Context& context) {
    return build(AgendaSectionItem::plain(model.sections), context);
}

// The first match in page order wins. Both build and Maker work this out before making any line,
// because headerLine needs the answer for every header.
std::optional<QString> TaskListEntries::leadingSection(const std::vector<AgendaSectionItem>& items) {
    for (const AgendaSectionItem& item : items)
        if (TaskListSectionRules::leads(item.section))
            return item.section->id;
    return std::nullopt;
}

// If counts is given, its old content is dropped and it receives one number per item, zero for an
// item that is not shown, so positions match those in items. Counts of 4, 0 and 3 mean that the
// third item's lines start at index 4.
std::vector<TaskListEntry> TaskListEntries::build(const std::vector<AgendaSectionItem>& items,
                                                  const Context& context, std::vector<qsizetype>* counts) {
    LineBuilder builder{context, leadingSection(items)};
    // Lines are large and a page can hold tens of thousands: room for all at once, never twice that.
    size_t lines = 0;
    // An upper estimate: one header, all rows and all events, even for sections that turn out
    // collapsed or hidden. The line counting left-out events needs no extra place, since it stands
    // in for at least one of them.
    for (const AgendaSectionItem& item : items)
        lines += 1 + item.section->rows.size() + item.events.size();
    builder.entries.reserve(lines);
    builder.seen.reserve(qsizetype(lines));
    if (counts)
        counts->clear();
    for (const AgendaSectionItem& item : items) {
        const size_t before = builder.entries.size();
        if (AgendaSectionItem::isShown(item))
            builder.addSection(item);
        if (counts)
            counts->push_back(qsizetype(builder.entries.size() - before));
    }
    // A member is not moved implicitly on return, so without std::move the whole vector would be
    // copied.
    return std::move(builder.entries);
}

// Adds nothing to LineBuilder; it gives that file-local type a name Maker can declare and hold
// through a pointer.
struct TaskListEntries::Maker::Builder : LineBuilder {};

// The inner braces fill the LineBuilder base. The items serve only to find the leading section and
// are not kept, so a Maker has to be made anew when that section changes.
TaskListEntries::Maker::Maker(const Context& context, const std::vector<AgendaSectionItem>& items)
    : builder_(std::make_unique<Builder>(Builder{{context, TaskListEntries::leadingSection(items)}})) {}

// Defaulted here, where Builder is a complete type, because unique_ptr needs the full type to
// delete it.
TaskListEntries::Maker::~Maker() = default;

// Returns nothing in the same case in which build pushes no header for a shown section.
std::optional<TaskListEntry> TaskListEntries::Maker::header(const ListModel::Section& section) {
    if (!TaskListSectionRules::hasHeader(section))
        return std::nullopt;
    return builder_->headerLine(section);
}

// Empty for a collapsed section or one without events. Unlike build, none of Maker's methods asks
// AgendaSectionItem::isShown, so that choice is the caller's.
std::vector<TaskListEntry> TaskListEntries::Maker::events(const AgendaSectionItem& item) {
    return builder_->eventLines(item);
}

// The index must lie within section.rows; it is not checked, and a negative one would wrap to a
// huge value in the cast. Rows of a collapsed section are made as well, so the caller decides
// whether to ask for them.
TaskListEntry TaskListEntries::Maker::row(const ListModel::Section& section, qsizetype index) {
    return builder_->rowLine(section, section.rows[size_t(index)], index);
}

QString TaskListEntries::eventTimeText(const AgendaRow& row, const Calendar& calendar,
                                       const QLocale& locale) {
    return CalendarEventRows::timingText(row.timing, calendar, locale);
}

// Holds rows only, without headers or events, and skips collapsed sections as build does. Ids come
// without the suffix for repeats: two rows with id "a" are listed as "a" and "a" here, but are the
// lines "a" and "a#1" in build.
QStringList TaskListEntries::rowOrder(const ListModel& model) {
    QStringList order;
    for (const ListModel::Section& section : model.sections) {
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows)
            order << row.id();
    }
    return order;
}

} // namespace vorlenk
