/*
 * Shows one task of the list as a Quick item: it writes the entry into a title and a completion
 * ring that the view declares as its children, and makes the other parts from their own view files
 * only while the entry calls for them. Every setter that changes what the row shows ends in
 * follow(), which compares the parts wanted with the parts made and then runs layout(). The layout
 * measures the parts, asks TaskRowPlacement where they go and reports the height that results.
 * Until componentComplete() the setters only store their values and signal, and that method then
 * catches up on all of it. The fade of the decorations runs beside this, through arrive() and
 * showDecorations(), and moves nothing.
 */
#include "VorlenkUI/TaskList/TaskRowItem.h"

#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Design/Appearance/ChromeInk.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Type/EmojiText.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "VorlenkUI/TaskList/ViewPartMaker.h"
#include "VorlenkUI/TaskRow/CompletionRingItem.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QQmlContext>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>
#include <vector>

namespace vorlenk {

namespace {

using Part = TaskRowItem::Part;
using Layout = TaskRowContent::Layout;
using Step = RowDecorationsArrival::Step;

// The view file of each part, beside the row's own.
constexpr const char* partFiles[TaskRowItem::partCount] = {
    "TaskRowLeadingBadges.qml", "TaskRowTitleField.qml", "TaskRowSubtaskPill.qml", "TaskRowFold.qml",
    "TaskRowAwayChip.qml",      "TaskRowTagChips.qml",   "TaskRowNotesBadge.qml",  "TaskRowBadges.qml",
    "TaskRowContext.qml",       "TaskRowSecondLine.qml", "TaskRowFlow.qml",        "TaskRowSchedule.qml",
};

using Places = TaskRowPlacement::Places;
using Row = TaskRowPlacement::Row;

// The parts a placement measures by their own size alone, and where it puts each part it places.
constexpr std::pair<Part, std::optional<TaskRowPlacement::Size> Row::*> sizedParts[] = {
    {Part::leadingBadges, &Row::leadingBadges},
    {Part::subtasks, &Row::subtasks},
    {Part::fold, &Row::fold},
    {Part::away, &Row::away},
    {Part::notes, &Row::notes},
};
// A part can exist and still get no place when the line has no room for it, so place() checks each
// of these rectangles before using it.
constexpr std::pair<Part, std::optional<QRectF> Places::*> placedOnLine[] = {
    {Part::leadingBadges, &Places::leadingBadges},
    {Part::titleField, &Places::titleField},
    {Part::subtasks, &Places::subtasks},
    {Part::fold, &Places::fold},
    {Part::away, &Places::away},
    {Part::tagChips, &Places::tagChips},
    {Part::notes, &Places::notes},
    {Part::badges, &Places::badges},
};
// These parts hand the placement only a height, since their width is the placement's to give. They
// must be the same parts as in placedUnder: place() reads the rectangle of each one that exists
// without checking that there is one.
constexpr std::pair<Part, std::optional<double> Row::*> linesUnder[] = {
    {Part::context, &Row::context}, {Part::secondLine, &Row::secondLine}, {Part::flow, &Row::flow}};
constexpr std::pair<Part, std::optional<QRectF> Places::*> placedUnder[] = {
    {Part::context, &Places::context}, {Part::secondLine, &Places::secondLine}, {Part::flow, &Places::flow}};

// Through the object's meta-object: the title's type is Qt's own, and the ring's motions see only such
// writes. Looked up at each write, as a view's object can be given a new meta-object after it is made.
void write(QObject* object, const char* name, const QVariant& value) {
    const QMetaObject* meta = object->metaObject();
    // A name the object does not have gives index -1 and an invalid property, so the write is
    // dropped without a word.
    meta->property(meta->indexOfProperty(name)).write(object, value);
}

// Resolved against the palette of the moment and kept nowhere, so whoever paints with it has to
// ask again when the palette changes; showInks() does so for the title and the ring.
QColor chromeInk(SystemInk ink) {
    return SystemInks::resolve(ink, QGuiApplication::palette());
}

} // namespace

TaskRowItem::TaskRowItem(QQuickItem* parent) : QQuickItem(parent) {}

void TaskRowItem::setEntry(const TaskListEntryView& entry) {
    if (entry == entry_)
        return;
    // A reference into entry_, so the three comparisons are made before the assignment below
    // replaces what it refers to.
    const TaskListEntry& before = entry_.entry();
    const bool metrics = before.row.layout != entry.entry().row.layout;
    const bool arrives = before.decorationsArrive != entry.entry().decorationsArrive;
    const bool landed = before.decorationsLanded != entry.entry().decorationsLanded;
    entry_ = entry;
    setObjectName(entry_.rowIdentifier());
    emit entryChanged();
    if (metrics)
        emit metricsChanged();
    // The title and ring are not found yet and no part can be made; componentComplete() runs the
    // same steps with the entry stored here.
    if (!isComponentComplete())
        return;
    showEntry();
    const TaskListEntry& now = entry_.entry();
    // Both calls read the new values of both flags. When both flags changed, the second step
    // follows the first, and a step of `none` leaves standing what the first one set.
    if (arrives)
        arrive(RowDecorationsArrival::arrivesChanged(now.decorationsArrive, now.decorationsLanded));
    if (landed)
        arrive(RowDecorationsArrival::landedChanged(now.decorationsArrive, now.decorationsLanded));
    // After the steps, because it turns the fading_ and arrivalShown_ they left into an opacity.
    showDecorations();
    follow();
}

void TaskRowItem::setList(TaskListViewModel* list) {
    if (list == list_)
        return;
    // Drops every connection from the old list at once, the two lambdas below included, so a list
    // the row has left no longer lays it out or recolours it.
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    if (list_) {
        // The lambda keeps its own copy of the last density seen. `changed` covers many properties
        // of the list, and only a flip of the density concerns the row: from false to true it lays
        // out once, and a further `changed` at true returns early.
        bool compact = list_->compact();
        connect(list_, &TaskListViewModel::changed, this, [this, compact]() mutable {
            if (!list_ || list_->compact() == compact)
                return;
            compact = list_->compact();
            emit metricsChanged();
            layout();
        });
        connect(list_, &TaskListViewModel::inksChanged, this, [this] {
            emit inksChanged();
            showInks();
        });
    }
    emit listChanged();
    emit metricsChanged();
    // The schedule comes from the list, so a new list can bring or take away that part as well as
    // change the metrics.
    follow();
}

void TaskRowItem::setEditing(bool editing) {
    if (editing == editing_)
        return;
    editing_ = editing;
    emit editingChanged();
    follow();
}

// A row without a list measures itself at normal density.
TaskRowMetrics TaskRowItem::metrics() const {
    return TaskRowMetrics::of(list_ && list_->compact() ? RowDensity::compact : RowDensity::normal);
}

bool TaskRowItem::singleLine() const {
    return entry_.entry().row.layout == Layout::singleLine;
}

bool TaskRowItem::twoLine() const {
    return entry_.entry().row.layout == Layout::twoLine;
}

bool TaskRowItem::largeText() const {
    return entry_.entry().row.layout == Layout::accessibility;
}

QColor TaskRowItem::secondary() const {
    return chromeInk(ChromeInk::secondary);
}

// The one place that decides which parts exist; follow() makes and releases by its answer. Tag
// chips and badges are parts of their own only on a single line, while the accessibility layout
// puts both into the flow. Editing takes away the leading badges, chips, badges and the lines
// underneath, but the subtask pill, fold, away chip and notes badge stay beside the title field.
bool TaskRowItem::shows(Part part) const {
    const TaskListEntry& entry = entry_.entry();
    const TaskRowContent& row = entry.row;
    switch (part) {
    case Part::leadingBadges:
        return !editing_ && !entry.leadingBadges.isEmpty();
    case Part::titleField:
        return editing_;
    case Part::subtasks:
        // An absent text and an empty one count the same, here and in the cases like it below.
        return !row.subtaskText.value_or(QString()).isEmpty();
    case Part::fold:
        return !row.chevronLabel.value_or(QString()).isEmpty();
    case Part::away:
        return !row.awayText.value_or(QString()).isEmpty();
    case Part::tagChips:
        return !editing_ && singleLine() && !entry.tagChips.isEmpty();
    case Part::notes:
        return row.notesOnTitleLine;
    case Part::badges:
        return singleLine() && !editing_ && !entry.badges.isEmpty();
    case Part::context:
        return singleLine() && !editing_ && !row.context.value_or(QString()).isEmpty();
    case Part::secondLine:
        return twoLine() && !editing_ && row.secondLine != TaskRowContent::SecondLine::none;
    case Part::flow:
        return largeText() && !editing_ && (!entry.tagChips.isEmpty() || !entry.badges.isEmpty());
    case Part::schedule:
        // scheduleMade_ stays true once set, so a schedule that went away during editing brings
        // its part back at the next follow() without waiting for the pointer.
        return schedule_ && scheduleMade_;
    }
    return false;
}

// Any other kind is ignored.
void TaskRowItem::badgeToggled(const QString& kind) {
    if (!list_)
        return;
    if (kind == QLatin1String("notes"))
        list_->gestures()->revealNotes(entry_.id());
    else if (kind == QLatin1String("attachments"))
        list_->gestures()->toggleAttachments(entry_.id());
}

void TaskRowItem::componentComplete() {
    QQuickItem::componentComplete();
    // The view names its title and ring by object name. Either may be missing, or the ring be of
    // another type, which leaves the pointer null; the code that uses them checks for that.
    for (QQuickItem* child : childItems()) {
        if (child->objectName() == QLatin1String("completion-ring"))
            ring_ = qobject_cast<CompletionRingItem*>(child);
        else if (child->objectName() == QLatin1String("task-title"))
            title_ = child;
    }
    watch(title_);
    showEntry();
    const TaskListEntry& now = entry_.entry();
    arrive(RowDecorationsArrival{now.decorationsArrive, now.decorationsLanded, false}.appear());
    showDecorations();
    follow();
}

// Has to be followed by layout(): a title with colour emoji on one line is left with empty text
// here, and only writeTitle(), reached through place(), fills it. Both callers end in follow(),
// which sees to that.
void TaskRowItem::showEntry() {
    const TaskListEntry& now = entry_.entry();
    if (title_) {
        const QFont face = now.titleFont.toFont();
        QFont font;
        font.setFamily(face.family());
        // The entry's size is taken as pixels and cut to a whole number: 13.5 would give 13.
        font.setPixelSize(int(now.titleFont.pointSize));
        font.setWeight(face.weight());
        font.setStrikeOut(now.row.struck);
        // The face before the text: the title lays its text out again for each, and lays out no text
        // cheaply while it has none yet. Its ink needs no layout.
        write(title_, "font", font);
        // No more of a title is laid out than any title holds, however long another computer stored it.
        const QString title = TaskTextBounds::title(entry_.title());
        const QString family = EmojiText::colourFamily();
        titleText_ = title;
        // Empty markup means a plain title, and the rest of the class goes by it:
        // titleNaturalWidth() then asks the title itself, and writeTitle() leaves the text alone.
        titleMarkup_ = EmojiText::markup(title, family);
        titleFace_ = font;
        const int format = titleMarkup_.isEmpty() ? 0 : 1; // Text.PlainText, Text.RichText
        // The text before the format changes, so the title lays out no other title in the other format.
        if (title_->property("textFormat").toInt() != format)
            write(title_, "text", QString());
        if (titleMarkup_.isEmpty()) {
            // Text.PlainText: a title is never read as markup, wherever it came from.
            write(title_, "textFormat", 0);
            write(title_, "text", title);
        } else {
            // Measured here once; the rich text is the row's to cut, on one line when it is placed (a
            // layout of the whole markup would cost as much again as the measure), wrapped now.
            titleNatural_ = EmojiText::width(title, font, family);
            write(title_, "textFormat", 1);
            write(title_, "text", largeText() ? titleMarkup_ : QString());
        }
        // Rich text is aligned by the row to the title's direction; plain text aligns itself.
        const QMetaObject* meta = title_->metaObject();
        const QMetaProperty align = meta->property(meta->indexOfProperty("horizontalAlignment"));
        if (titleMarkup_.isEmpty())
            align.reset(title_);
        else
            align.write(title_, int(title.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    }
    showInks();
    if (ring_) {
        ring_->setRingState(entry_.ringState());
        ring_->setFlagged(now.ring.isFlagged);
        ring_->setSomeday(now.ring.isSomeday);
        ring_->setBadge(entry_.ringBadge());
        ring_->setEnabled(now.enabled);
        const double done = now.ring.state == RingState::done ? 1 : 0;
        // Compared with what the ring shows now, so an entry that changed elsewhere in the row
        // does not write these values again.
        if (ring_->shown() != now.ring.completion)
            write(ring_, "shown", now.ring.completion);
        if (ring_->doneShown() != done)
            write(ring_, "doneShown", done);
    }
}

// Apart from showEntry() so that a new palette recolours the row without setting its text or font
// again.
void TaskRowItem::showInks() {
    if (title_) {
        const bool secondary = entry_.entry().row.titleSecondary;
        write(title_, "color", chromeInk(secondary ? ChromeInk::secondary : ChromeInk::primary));
    }
    if (ring_)
        ring_->setInk(chromeInk(ChromeInk::primary));
}

// Only records where the decorations should stand: arrivalShown_ is the goal and fading_ says
// whether to ease towards it. Callers run showDecorations() afterwards to apply it.
void TaskRowItem::arrive(Step step) {
    switch (step) {
    case Step::showNow:
        fading_ = false;
        arrivalShown_ = true;
        break;
    case Step::hideNow:
        fading_ = false;
        arrivalShown_ = false;
        break;
    case Step::fadeInNextTurn:
        fading_ = false;
        arrivalShown_ = false;
        // Runs once control is back in the event loop. By then the caller's showDecorations() has
        // set the opacity to 0, so the fade has a hidden start to rise from. With the row as
        // context, the call is dropped if the row is gone by then.
        QTimer::singleShot(0, this, [this] {
            fading_ = true;
            arrivalShown_ = true;
            showDecorations();
        });
        break;
    case Step::none:
        break;
    }
}

void TaskRowItem::showDecorations() {
    // An entry whose decorations do not arrive shows them in full, whatever an earlier arrival
    // left in arrivalShown_.
    const bool shown = !entry_.entry().decorationsArrive || arrivalShown_;
    const double target = shown ? 1 : 0;
    if (!fading_) {
        if (fade_)
            fade_->stop();
        setDecorationsOpacity(target);
        return;
    }
    // A fade already on its way to this target is left to finish; starting it again at each new
    // entry would stretch it out.
    if (fade_ && fade_->state() == QAbstractAnimation::Running && fade_->endValue().toDouble() == target)
        return;
    // Made at the first fade, owned by the row and used again for later ones.
    if (!fade_) {
        fade_ = new QVariantAnimation(this);
        fade_->setEasingCurve(QEasingCurve::OutQuad);
        connect(fade_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setDecorationsOpacity(value.toDouble()); });
    }
    fade_->stop();
    const int duration = InterfaceSettings::instance().standard();
    // With no duration to run, the target is set at once and no animation starts.
    if (duration <= 0) {
        setDecorationsOpacity(target);
        return;
    }
    fade_->setDuration(duration);
    // From the opacity as it stands, so a fade turned round at 0.4 goes on from 0.4 rather than
    // jumping to an end first.
    fade_->setStartValue(decorationsOpacity_);
    fade_->setEndValue(target);
    fade_->start();
}

void TaskRowItem::setDecorationsOpacity(double opacity) {
    if (opacity == decorationsOpacity_)
        return;
    decorationsOpacity_ = opacity;
    emit decorationsOpacityChanged();
}

void TaskRowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Width is what the layout takes in and height is what it gives out, so a change of height
    // alone needs no new placement.
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

void TaskRowItem::followSchedule() {
    const QString taskId = entry_.taskId();
    // No schedule while editing, for a disabled entry, for an entry without a task id, or before
    // the row has a list.
    TaskRowPopoversModel* schedule = !editing_ && entry_.enabled() && !taskId.isEmpty() && list_
                                         ? list_->schedules()->forTask(taskId)
                                         : nullptr;
    if (schedule == schedule_)
        return;
    if (schedule_)
        disconnect(schedule_, nullptr, this, nullptr);
    schedule_ = schedule;
    if (schedule_) {
        connect(schedule_, &TaskRowPopoversModel::popoverChanged, this, &TaskRowItem::wantSchedule);
        connect(schedule_, &TaskRowPopoversModel::buttonVisibleChanged, this, &TaskRowItem::wantSchedule);
    }
    emit scheduleChanged();
    // The new schedule may already be open or have its button visible, which sends no signal to
    // wait for.
    wantSchedule();
}

void TaskRowItem::pointerOver(bool over) {
    pointerOver_ = over;
    wantSchedule();
}

// Puts off making the schedule's part until it is first needed: the pointer is over the row, its
// popover is open or its button is visible. Rows nobody points at never pay for it.
void TaskRowItem::wantSchedule() {
    if (scheduleMade_ || !schedule_)
        return;
    if (!pointerOver_ && !schedule_->isScheduleOpen() && !schedule_->buttonVisible())
        return;
    scheduleMade_ = true;
    emit scheduleMadeChanged();
    // Before completion only the flag is kept, and the first follow() makes the part.
    if (isComponentComplete() && !part(Part::schedule))
        make(Part::schedule);
}

void TaskRowItem::follow() {
    if (!isComponentComplete())
        return;
    // First, because shows() answers for the schedule part from schedule_ and scheduleMade_, which
    // this brings up to date.
    followSchedule();
    for (int index = 0; index < partCount; ++index) {
        const auto part = Part(index);
        const bool wanted = shows(part);
        if (wanted && !parts_[std::size_t(index)])
            make(part);
        else if (!wanted && parts_[std::size_t(index)])
            release(part);
    }
    // The title belongs to the view, so it is hidden during editing rather than released like a
    // part.
    if (title_)
        title_->setVisible(!editing_);
    // Even when no part came or went, the entry's texts may have changed the sizes.
    layout();
}

void TaskRowItem::make(Part part) {
    // The part's value is the index into partFiles, so that list has to keep the order of the
    // enum.
    QQuickItem* item = ViewPartMaker::make(this, partFiles[int(part)], QStringLiteral("row"));
    // The slot stays empty when nothing could be made, so the next follow() tries again.
    if (!item)
        return;
    parts_[std::size_t(part)] = item;
    // The schedule's part lies over the whole row, on top.
    if (part == Part::schedule)
        return;
    // In the order of the row's lines, after the title, so focus and assistive technology meet the parts
    // as they read.
    QQuickItem* before = title_;
    // Finds the last part already made that comes earlier in the order. With a subtask pill and a
    // notes badge made, new badges go after the notes badge; with neither, nor any other earlier
    // part, they go after the title.
    for (int index = 0; index < int(part); ++index)
        if (parts_[std::size_t(index)])
            before = parts_[std::size_t(index)];
    if (before)
        item->stackAfter(before);
    watch(item);
}

void TaskRowItem::release(Part part) {
    // The slot is emptied first, so part() no longer finds the item while it is being let go, and
    // the disconnect keeps its last size changes from laying out the row.
    QQuickItem* item = std::exchange(parts_[std::size_t(part)], nullptr);
    if (!item)
        return;
    disconnect(item, nullptr, this, nullptr);
    ViewPartMaker::release(item);
}

// Only implicit sizes are followed, as place() sets the actual ones itself. The schedule's part is
// never watched, since it has no share in the placement.
void TaskRowItem::watch(QQuickItem* item) {
    if (!item)
        return;
    connect(item, &QQuickItem::implicitWidthChanged, this, &TaskRowItem::layout);
    connect(item, &QQuickItem::implicitHeightChanged, this, &TaskRowItem::layout);
}

void TaskRowItem::layout() {
    if (!isComponentComplete())
        return;
    // Sizes set by place() can change a part's implicit size, and its signal calls back in here at
    // once. Such a call only leaves a note for the loop below instead of nesting.
    if (laying_) {
        layoutAgain_ = true;
        return;
    }
    laying_ = true;
    // If the first round wraps a line and so changes its implicit height, a second round places
    // the row with that height, and when nothing more changes the loop ends there. The limit stops
    // parts that keep changing each other's size; the fourth placement then stands.
    for (int round = 0; round < 4; ++round) {
        layoutAgain_ = false;
        place();
        if (!layoutAgain_)
            break;
    }
    laying_ = false;
}

// Needs a title, and has to run before writeTitle(), which reads titleWraps_ to decide whether to
// cut.
void TaskRowItem::sizeTitle(bool large) {
    if (large == titleWraps_)
        return;
    QQuickItem* title = title_;
    titleWraps_ = large;
    title->setProperty("elide", large ? 3 : 1);    // Text.ElideNone, Text.ElideRight
    title->setProperty("wrapMode", large ? 4 : 0); // Text.Wrap, Text.NoWrap
    title->setProperty("maximumLineCount", large ? 1000 : 1);
}

double TaskRowItem::titleNaturalWidth() const {
    // The implicit width of a title with colour emoji is that of the text it holds now, perhaps a
    // cut one. Measured by that, a row that grew wider would never get its full title back.
    return titleMarkup_.isEmpty() ? title_->implicitWidth() : titleNatural_;
}

void TaskRowItem::writeTitle(double room) {
    if (titleMarkup_.isEmpty())
        return;
    // With a natural width of 240, a room of 240 or more takes the whole markup and a room of 180
    // a cut one. Plain titles need none of this, as the title elides them itself.
    const QString text = room >= titleNatural_ || titleWraps_
                             ? titleMarkup_
                             : EmojiText::cut(titleText_, titleFace_, EmojiText::colourFamily(), room);
    if (title_->property("text").toString() != text)
        write(title_, "text", text);
}

std::vector<double> TaskRowItem::tagChipWidths(QQuickItem* chips) {
    std::vector<std::pair<int, double>> found;
    for (QQuickItem* child : chips->childItems()) {
        const QVariant index = child->property("index");
        if (child->property("chip").isValid() && index.isValid())
            found.emplace_back(index.toInt(), child->implicitWidth());
    }
    // Child items come in stacking order, which need not be the order of the tags. Found as index
    // 2 at 40, 0 at 55 and 1 at 30, the widths come out as 55, 30, 40.
    std::sort(found.begin(), found.end());
    std::vector<double> widths;
    widths.reserve(found.size());
    for (const auto& [index, width] : found)
        widths.push_back(width);
    return widths;
}

std::optional<double> TaskRowItem::repeatChipWidth(QQuickItem* badges) {
    for (QQuickItem* child : badges->childItems()) {
        // A child without `modelData` gives an empty map and so false, which passes over helper
        // items among the badges.
        if (child->property("modelData").toMap().value(QStringLiteral("isChip")).toBool())
            return child->implicitWidth();
    }
    return std::nullopt;
}

// Fills in widths only, with every height at 0 for measureHeights() to replace. A field left unset
// tells the placement that the part is not there.
TaskRowPlacement::Row TaskRowItem::measure(QQuickItem* title) const {
    TaskRowPlacement::Row row;
    row.width = width();
    row.metrics = metrics();
    row.layout = entry_.entry().row.layout;
    row.blockPadding = entry_.blockPadding();
    if (title)
        row.title = TaskRowPlacement::Title{{titleNaturalWidth(), 0}, entry_.title().isRightToLeft()};
    else if (part(Part::titleField))
        row.titleField = 0;
    for (const auto& [each, size] : sizedParts) {
        if (QQuickItem* item = part(each))
            row.*size = TaskRowPlacement::Size{item->implicitWidth(), 0};
    }
    if (QQuickItem* chips = part(Part::tagChips))
        row.tagChips = TaskRowPlacement::TagChips{{chips->implicitWidth(), 0}, tagChipWidths(chips)};
    if (QQuickItem* badges = part(Part::badges))
        row.badges = TaskRowPlacement::Badges{{badges->implicitWidth(), 0}, repeatChipWidth(badges)};
    for (const auto& [under, height] : linesUnder) {
        if (part(under))
            row.*height = 0;
    }
    return row;
}

// Call it only after the widths of the first placement are applied, with the row measure()
// returned: it fills just the fields set there, and those are set only for parts that exist.
void TaskRowItem::measureHeights(TaskRowPlacement::Row& row, QQuickItem* title) const {
    // Wrapped, the title is as tall as its lines at the width it was given.
    if (row.title)
        row.title->size.height =
            largeText() ? title->property("contentHeight").toDouble() : title->implicitHeight();
    if (row.titleField)
        row.titleField = part(Part::titleField)->implicitHeight();
    for (const auto& [each, size] : sizedParts) {
        if (row.*size)
            (row.*size)->height = part(each)->implicitHeight();
    }
    if (row.tagChips)
        row.tagChips->size.height = part(Part::tagChips)->implicitHeight();
    if (row.badges)
        row.badges->size.height = part(Part::badges)->implicitHeight();
    for (const auto& [under, height] : linesUnder) {
        if (row.*height)
            row.*height = part(under)->implicitHeight();
    }
}

void TaskRowItem::place() {
    // While editing, the hidden title is left out and the title field is measured in its stead.
    QQuickItem* title = editing_ ? nullptr : title_.data();
    if (title)
        sizeTitle(largeText());
    // The widths first: the wrapped title and the lines under the title line are then as tall as they are
    // at the widths they were given.
    TaskRowPlacement::Row row = measure(title);
    const TaskRowPlacement::Places widths = TaskRowPlacement::place(row);
    if (QQuickItem* chips = part(Part::tagChips)) {
        // The placement decides how many chips fit; the count is written only when it differs.
        if (chips->property("shown").toInt() != widths.tagChipsShown)
            chips->setProperty("shown", widths.tagChipsShown);
        // The loop over placedOnLine skips a part without a place, so chips that no longer fit
        // would otherwise keep their former size.
        if (!widths.tagChips)
            chips->setSize(QSizeF(0, 0));
    }
    if (title) {
        // A title given no width of its own knows its natural width from its one layout; one given a
        // width lays its text out again, once for the width and once unbounded, whenever it is asked for
        // it. So the title keeps its own width unless it is cut, wrapped or widened. The width before the
        // cut text: each layout of a colour emoji costs its bitmap again.
        if (widths.titleSized) {
            titleSized_ = true;
            title->setWidth(widths.title->width());
        } else if (titleSized_) {
            // Gives the title its own width back once, and only if an earlier round had set one.
            titleSized_ = false;
            title->resetWidth();
        }
        if (widths.titleShare)
            writeTitle(*widths.titleShare);
    }
    for (const auto& [under, place] : placedUnder) {
        if (QQuickItem* item = part(under))
            item->setWidth((widths.*place)->width());
    }

    measureHeights(row, title);
    // The same placement again, now with real heights. The first result was worked out from
    // heights of 0, so only its widths, chip count and title room are used.
    const TaskRowPlacement::Places places = TaskRowPlacement::place(row);
    for (const auto& [each, place] : placedOnLine) {
        QQuickItem* item = part(each);
        if (item && places.*place) {
            item->setPosition((places.*place)->topLeft());
            item->setSize((places.*place)->size());
        }
    }
    if (title) {
        title->setPosition(places.title->topLeft());
        // A title on one line keeps its own height: a height given it would lay its text out again.
        if (largeText())
            title->setHeight(places.title->height());
    }
    for (const auto& [under, place] : placedUnder) {
        if (QQuickItem* item = part(under)) {
            item->setPosition((places.*place)->topLeft());
            item->setHeight((places.*place)->height());
        }
    }
    if (ring_) {
        ring_->setPosition(places.ring.topLeft());
        ring_->setSize(places.ring.size());
    }
    // The height the row asks for. Setting it starts no new layout, as geometryChange() answers
    // only to the width.
    setImplicitHeight(places.height);
}

} // namespace vorlenk

#include "moc_TaskRowItem.cpp"
