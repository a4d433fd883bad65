/*
 * Builds the titles, symbols and title widths of one task's editor buttons and ties the buttons to
 * the window's active popover. open() and dismiss() write that popover to the navigation's
 * presentation; presentationChanged() reads it back, swaps the tag picker and tells the view. A
 * new task or a store change emits changed() and then refits the titles, while a new width just
 * refits them. buttons() and titleRooms() both follow the order of buttonList(), so their entries
 * match by index.
 */
#include "VorlenkUI/TaskEditor/EditorBar.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"
#include "VorlenkUI/TaskEditor/EditorBarFit.h"
#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QLocale>
#include <QVariantMap>
#include <array>

namespace vorlenk {

namespace {

using Kind = EditorPopover::Kind;

// Read in both directions and walked by presentationChanged(), so a kind missing here can neither
// be opened by name nor show a surface. The stated size has to follow the entries: one entry too
// few would leave a pair with a null name.
constexpr std::array<std::pair<Kind, const char*>, 5> kindNames{{
    {Kind::when, "when"},
    {Kind::deadline, "deadline"},
    {Kind::tags, "tags"},
    {Kind::recurrence, "recurrence"},
    {Kind::options, "options"},
}};

} // namespace

EditorBar::EditorBar(CommandContext& context, TagCommands& tags, SeriesCommands& series, TaskItem task,
                     QObject* parent)
    : QObject(parent), context_(context), tags_(tags), series_(series), task_(std::move(task)) {
    presentationChanged();
    // The width is still 0 here, which gives -1 for each button, so rooms() has one entry per
    // button from the start.
    refit();
}

QString EditorBar::kindName(Kind kind) {
    for (const auto& [k, name] : kindNames)
        if (k == kind)
            return QString::fromLatin1(name);
    return {};
}

std::optional<Kind> EditorBar::kindFromName(const QString& name) {
    for (const auto& [kind, raw] : kindNames)
        if (name == QLatin1String(raw))
            return kind;
    return std::nullopt;
}

void EditorBar::setTask(const TaskItem& task) {
    if (task == task_)
        return;
    task_ = task;
    emit changed();
    refit();
}

QString EditorBar::dayTitle(const DayDate& day) const {
    return DateTexts::day(day, u"dMMM", context_.calendar(), QLocale());
}

// A start day in the past reads Today as well: a start of yesterday passes the <= test. A start
// day wins over Someday, which is looked at only without one.
QString EditorBar::whenTitle() const {
    if (task_.startDate && *task_.startDate <= context_.store().today())
        return uiText("list.today", "Today");
    if (task_.startDate)
        return dayTitle(*task_.startDate);
    return task_.isInSomedayMaybe ? uiText("editor.someday", "Someday") : uiText("editor.when", "When");
}

// Unlike a start day, a deadline already past keeps its own day as the title; just an equal day
// turns into Today.
QString EditorBar::deadlineTitle() const {
    // A deadline of today reads as the row's due badge has it.
    if (task_.dueDate && *task_.dueDate == context_.store().today())
        return uiText("list.today", "Today");
    return task_.dueDate ? dayTitle(*task_.dueDate) : uiText("editor.deadline", "Deadline");
}

QString EditorBar::repeatTitle() const {
    // The sentence the repeat editor would show for the task's form: the button reads as its editor does.
    return RepeatEditorHost::repeatSummary(context_, series_, task_.id, context_.calendar())
        .value_or(uiText("editor.repeat", "Repeat"));
}

QString EditorBar::attachLabel() {
    return uiText("attachment.add", "Attach File…");
}

std::vector<EditorBar::Button> EditorBar::buttonList() const {
    using F = EditorField::Kind;
    // Kept as an optional because the button needs both the sentence and whether there is one,
    // which repeatTitle() hides behind its fallback.
    const std::optional<QString> repeat =
        RepeatEditorHost::repeatSummary(context_, series_, task_.id, context_.calendar());
    // The last member, tellsValue, decides in refit() which titles are cut and which give way
    // first. Tags leaves it false, as its title is the same whatever the task holds; When sets it
    // for Someday too, not just for a day.
    std::vector<Button> list{
        {Kind::when, whenTitle(), QStringLiteral("sunrise"), uiText("editor.when", "When"),
         QStringLiteral("editor-when"), EditorField::of(F::when).token(),
         task_.startDate.has_value() || task_.isInSomedayMaybe},
        {Kind::deadline, deadlineTitle(), QStringLiteral("target"), uiText("editor.deadline", "Deadline"),
         QStringLiteral("editor-deadline"), EditorField::of(F::deadline).token(), task_.dueDate.has_value()},
        {Kind::tags, uiText("editor.tags", "Tags"), QStringLiteral("tag"), uiText("editor.tags", "Tags"),
         QStringLiteral("editor-tags"), EditorField::of(F::tags).token()},
        {Kind::recurrence, repeat.value_or(uiText("editor.repeat", "Repeat")), QStringLiteral("repeat"),
         uiText("editor.repeat", "Repeat"), QStringLiteral("editor-repeat"),
         EditorField::of(F::recurrence).token(), repeat.has_value()},
    };
    if (task_.type == TaskType::task)
        list.push_back(
            {Kind::options, uiText("taskOptions.button", "Options"),
             TaskOptions::of(task_).isEmpty() ? QStringLiteral("circle") : QStringLiteral("circle.dotted"),
             uiText("taskOptions.button", "Options"), QStringLiteral("editor-options"),
             EditorField::of(F::options).token()});
    return list;
}

QVariantList EditorBar::buttons() const {
    QVariantList list;
    for (const Button& button : buttonList())
        list.append(QVariantMap{
            {QStringLiteral("kind"), kindName(button.kind)},
            {QStringLiteral("title"), button.title},
            {QStringLiteral("symbol"), button.symbol},
            {QStringLiteral("label"), button.label},
            {QStringLiteral("identifier"), button.identifier},
            {QStringLiteral("field"), button.field},
        });
    return list;
}

bool EditorBar::presented(Kind kind) const {
    EditorNavigation& navigation = context_.editorNavigation();
    // An anchor at this task is not enough: once the editor expands another task, the surface here
    // counts as hidden even if the popover is still set.
    if (navigation.expandedTaskId() != task_.id)
        return false;
    const std::optional<EditorPopover>& popover = navigation.presentation().activePopover();
    return popover && popover->anchorTaskId == task_.id && popover->kind == kind;
}

// Answers from the last presentationChanged(), so the value moves together with
// presentedChanged(); presented() reads the live navigation state instead.
QString EditorBar::presentedKind() const {
    return shownKind_;
}

void EditorBar::open(const QString& kind) {
    if (const std::optional<Kind> found = kindFromName(kind))
        open(*found);
}

void EditorBar::open(Kind kind) {
    EditorPopover popover;
    popover.kind = kind;
    popover.anchorTaskId = task_.id;
    popover.targetIds = {task_.id};
    popover.anchor = EditorPopover::Anchor::row;
    popover.purpose = EditorPopover::Purpose::edit;
    context_.editorNavigation().presentation().setActivePopover(std::move(popover));
    emit popoverRequested(kindName(kind));
    presentationChanged();
}

void EditorBar::dismiss() {
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    presentationChanged();
}

void EditorBar::presentationChanged() {
    QString shown;
    for (const auto& [kind, name] : kindNames)
        if (presented(kind))
            shown = QString::fromLatin1(name);
    const std::optional<EditorPopover> popover =
        shown.isEmpty() ? std::nullopt : context_.editorNavigation().presentation().activePopover();
    // A picker belongs to one showing of one popover: a new one starts with an empty search.
    if (shown == shownKind_ && popover == shownPopover_)
        return;
    shownKind_ = shown;
    shownPopover_ = popover;
    // deleteLater() keeps the old picker alive until control is back in the event loop, so a view
    // still bound to it can first move on at presentedChanged().
    if (tagPicker_)
        tagPicker_->deleteLater();
    // A shown kind implies a set popover, so targetIds can be read here without another check.
    tagPicker_ = shown == QLatin1String("tags")
                     ? new TagPicker(context_, tags_, popover->targetIds, TagPicker::Ground::window, this)
                     : nullptr;
    emit presentedChanged();
}

void EditorBar::storeChanged() {
    // Emitted without a comparison, unlike in setTask(): the current day and the repeat summary
    // come from outside task_ and can change while it stays equal.
    emit changed();
    refit();
    if (tagPicker_)
        tagPicker_->storeChanged();
}

void EditorBar::setWidth(double width) {
    if (width == width_)
        return;
    width_ = width;
    refit();
}

QVariantList EditorBar::titleRooms() const {
    QVariantList list;
    for (const double room : rooms_)
        list.append(room);
    return list;
}

void EditorBar::refit() {
    const std::vector<Button> shown = buttonList();
    std::vector<double> rooms(shown.size(), -1);
    if (width_ > 0) {
        std::vector<EditorBarFit::Button> fitted;
        for (const Button& button : shown)
            fitted.push_back({FlatControl::naturalWidth({}, true), FlatControl::titleWidth(button.title),
                              button.tellsValue});
        // With n buttons and the attach control there are n gaps: five buttons give 21 + 8 + 5 *
        // 14 = 99, plus the attach control's own width.
        const double fixed = leadingInset + trailingInset + spacing * double(shown.size()) +
                             FlatControl::naturalWidth({}, true);
        const std::vector<double> fit =
            EditorBarFit::titleRooms(fitted, FlatControl::glyphSpacing, fixed, width_);
        // A whole title is left to the view's own measure.
        for (size_t i = 0; i < shown.size(); ++i)
            rooms[i] = fit[i] >= fitted[i].titleWidth ? -1 : fit[i];
    }
    // Equal rooms send no signal, so resizing a bar whose titles all stay whole does not disturb
    // the view.
    if (rooms == rooms_)
        return;
    rooms_ = std::move(rooms);
    emit fitChanged();
}

} // namespace vorlenk

#include "moc_EditorBar.cpp"
