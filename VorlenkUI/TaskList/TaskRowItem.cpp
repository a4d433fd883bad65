#include "VorlenkUI/TaskList/TaskRowItem.h"

#include "VorlenkUI/Design/Appearance/ChromeInk.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Type/EmojiText.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "VorlenkUI/TaskList/ViewPartMaker.h"
#include "VorlenkUI/TaskRow/CompletionRingItem.h"
#include "VorlenkUI/TaskRow/TitleLineShare.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QQmlContext>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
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

// The title line's parts, in their order on the line (the title stands after the start badge).
constexpr Part titleLineParts[] = {Part::leadingBadges, Part::titleField, Part::subtasks, Part::fold,
                                   Part::away,          Part::tagChips,   Part::notes};

constexpr double lineSpacing = 6;
constexpr double titleMinimumWidth = 24;
constexpr double spacerMinimumWidth = 8;
// The spacing of the tag chips' row, and the least width of the badges' repeat chip, as their views
// lay them out.
constexpr double tagChipSpacing = 6;
constexpr double repeatChipLeast = 16;
// The chips' view shows this many while the title line does not share its width with them.
constexpr int tagChipsAll = 1000;

// An item's size as the row lays it out: rounded up to whole pixels, as Qt's layouts take an item's
// size, so no text is cut by a fraction of a pixel and the row's items stand where a layout put them.
double laidOut(double size) {
    return std::ceil(size);
}

// Through the object's meta-object: the title's type is Qt's own, and the ring's motions see only such
// writes. Looked up at each write, as a view's object can be given a new meta-object after it is made.
void write(QObject* object, const char* name, const QVariant& value) {
    const QMetaObject* meta = object->metaObject();
    meta->property(meta->indexOfProperty(name)).write(object, value);
}

QColor chromeInk(SystemInk ink) {
    return SystemInks::resolve(ink, QGuiApplication::palette());
}

} // namespace

TaskRowItem::TaskRowItem(QQuickItem* parent) : QQuickItem(parent) {}

void TaskRowItem::setEntry(const TaskListEntryView& entry) {
    if (entry == entry_)
        return;
    const TaskListEntry& before = entry_.entry();
    const bool metrics = before.row.layout != entry.entry().row.layout;
    const bool arrives = before.decorationsArrive != entry.entry().decorationsArrive;
    const bool landed = before.decorationsLanded != entry.entry().decorationsLanded;
    entry_ = entry;
    setObjectName(entry_.rowIdentifier());
    emit entryChanged();
    if (metrics)
        emit metricsChanged();
    if (!isComponentComplete())
        return;
    showEntry();
    const TaskListEntry& now = entry_.entry();
    if (arrives)
        arrive(RowDecorationsArrival::arrivesChanged(now.decorationsArrive, now.decorationsLanded));
    if (landed)
        arrive(RowDecorationsArrival::landedChanged(now.decorationsArrive, now.decorationsLanded));
    showDecorations();
    follow();
}

void TaskRowItem::setList(TaskListViewModel* list) {
    if (list == list_)
        return;
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    if (list_) {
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
    follow();
}

void TaskRowItem::setEditing(bool editing) {
    if (editing == editing_)
        return;
    editing_ = editing;
    emit editingChanged();
    follow();
}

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

bool TaskRowItem::shows(Part part) const {
    const TaskListEntry& entry = entry_.entry();
    const TaskRowContent& row = entry.row;
    switch (part) {
    case Part::leadingBadges:
        return !editing_ && !entry.leadingBadges.isEmpty();
    case Part::titleField:
        return editing_;
    case Part::subtasks:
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
        return schedule_ && scheduleMade_;
    }
    return false;
}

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

void TaskRowItem::showEntry() {
    const TaskListEntry& now = entry_.entry();
    if (title_) {
        const QFont face = now.titleFont.toFont();
        QFont font;
        font.setFamily(face.family());
        font.setPixelSize(int(now.titleFont.pointSize));
        font.setWeight(face.weight());
        font.setStrikeOut(now.row.struck);
        // The face before the text: the title lays its text out again for each, and lays out no text
        // cheaply while it has none yet. Its ink needs no layout.
        write(title_, "font", font);
        const QString title = entry_.title();
        const QString family = EmojiText::colourFamily();
        titleMarkup_ = EmojiText::markup(title, family);
        titleFace_ = font;
        if (titleMarkup_.isEmpty()) {
            // Text.PlainText: a title is never read as markup, wherever it came from.
            write(title_, "textFormat", 0);
            write(title_, "text", title);
        } else {
            titleNatural_ = EmojiText::width(title, font, family);
            write(title_, "textFormat", 1); // Text.RichText
            write(title_, "text", titleMarkup_);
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
        if (ring_->shown() != now.ring.completion)
            write(ring_, "shown", now.ring.completion);
        if (ring_->doneShown() != done)
            write(ring_, "doneShown", done);
    }
}

void TaskRowItem::showInks() {
    if (title_) {
        const bool secondary = entry_.entry().row.titleSecondary;
        write(title_, "color", chromeInk(secondary ? ChromeInk::secondary : ChromeInk::primary));
    }
    if (ring_)
        ring_->setInk(chromeInk(ChromeInk::primary));
}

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
    const bool shown = !entry_.entry().decorationsArrive || arrivalShown_;
    const double target = shown ? 1 : 0;
    if (!fading_) {
        if (fade_)
            fade_->stop();
        setDecorationsOpacity(target);
        return;
    }
    if (fade_ && fade_->state() == QAbstractAnimation::Running && fade_->endValue().toDouble() == target)
        return;
    if (!fade_) {
        fade_ = new QVariantAnimation(this);
        fade_->setEasingCurve(QEasingCurve::OutQuad);
        connect(fade_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setDecorationsOpacity(value.toDouble()); });
    }
    fade_->stop();
    const int duration = InterfaceSettings::instance().standard();
    if (duration <= 0) {
        setDecorationsOpacity(target);
        return;
    }
    fade_->setDuration(duration);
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
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

void TaskRowItem::followSchedule() {
    const QString taskId = entry_.taskId();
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
    wantSchedule();
}

void TaskRowItem::pointerOver(bool over) {
    pointerOver_ = over;
    wantSchedule();
}

void TaskRowItem::wantSchedule() {
    if (scheduleMade_ || !schedule_)
        return;
    if (!pointerOver_ && !schedule_->isScheduleOpen() && !schedule_->buttonVisible())
        return;
    scheduleMade_ = true;
    emit scheduleMadeChanged();
    if (isComponentComplete() && !part(Part::schedule))
        make(Part::schedule);
}

void TaskRowItem::follow() {
    if (!isComponentComplete())
        return;
    followSchedule();
    for (int index = 0; index < partCount; ++index) {
        const auto part = Part(index);
        const bool wanted = shows(part);
        if (wanted && !parts_[std::size_t(index)])
            make(part);
        else if (!wanted && parts_[std::size_t(index)])
            release(part);
    }
    if (title_)
        title_->setVisible(!editing_);
    layout();
}

void TaskRowItem::make(Part part) {
    QQuickItem* item = ViewPartMaker::make(this, partFiles[int(part)], QStringLiteral("row"));
    if (!item)
        return;
    parts_[std::size_t(part)] = item;
    // The schedule's part lies over the whole row, on top.
    if (part == Part::schedule)
        return;
    // In the order of the row's lines, after the title, so focus and assistive technology meet the parts
    // as they read.
    QQuickItem* before = title_;
    for (int index = 0; index < int(part); ++index)
        if (parts_[std::size_t(index)])
            before = parts_[std::size_t(index)];
    if (before)
        item->stackAfter(before);
    watch(item);
}

void TaskRowItem::release(Part part) {
    QQuickItem* item = std::exchange(parts_[std::size_t(part)], nullptr);
    if (!item)
        return;
    disconnect(item, nullptr, this, nullptr);
    ViewPartMaker::release(item);
}

void TaskRowItem::watch(QQuickItem* item) {
    if (!item)
        return;
    connect(item, &QQuickItem::implicitWidthChanged, this, &TaskRowItem::layout);
    connect(item, &QQuickItem::implicitHeightChanged, this, &TaskRowItem::layout);
}

void TaskRowItem::layout() {
    if (!isComponentComplete())
        return;
    if (laying_) {
        layoutAgain_ = true;
        return;
    }
    laying_ = true;
    for (int round = 0; round < 4; ++round) {
        layoutAgain_ = false;
        place();
        if (!layoutAgain_)
            break;
    }
    laying_ = false;
}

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
    return titleMarkup_.isEmpty() ? laidOut(title_->implicitWidth()) : laidOut(titleNatural_);
}

void TaskRowItem::writeTitle(double room) {
    if (titleMarkup_.isEmpty())
        return;
    const QString text = room >= titleNatural_ || titleWraps_
                             ? titleMarkup_
                             : EmojiText::cut(entry_.title(), titleFace_, EmojiText::colourFamily(), room);
    if (title_->property("text").toString() != text)
        write(title_, "text", text);
}

double TaskRowItem::cutTitle(double width) {
    QQuickItem* title = title_;
    // A title given no width of its own knows its natural width from its one layout; one given a width
    // lays its text out again, once for the width and once unbounded, whenever it is asked for it. So the
    // title keeps its own width unless it is cut.
    const double natural = titleNaturalWidth();
    writeTitle(width);
    if (width >= natural) {
        if (titleSized_) {
            titleSized_ = false;
            title->resetWidth();
        }
        return natural;
    }
    titleSized_ = true;
    title->setWidth(width);
    return width;
}

double TaskRowItem::titleWidth(double room, bool large, bool whole) {
    QQuickItem* title = title_;
    sizeTitle(large);
    const double natural = titleNaturalWidth();
    const double wanted = whole ? room : large ? natural + 1 : natural;
    const double width = std::max(titleMinimumWidth, std::min(wanted, room));
    if (!large)
        return cutTitle(width);
    titleSized_ = true;
    title->setWidth(width);
    return width;
}

std::vector<double> TaskRowItem::tagChipWidths(QQuickItem* chips) {
    std::vector<std::pair<int, double>> found;
    if (chips) {
        for (QQuickItem* child : chips->childItems()) {
            const QVariant index = child->property("index");
            if (child->property("chip").isValid() && index.isValid())
                found.emplace_back(index.toInt(), laidOut(child->implicitWidth()));
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<double> widths;
    widths.reserve(found.size());
    for (const auto& [index, width] : found)
        widths.push_back(width);
    return widths;
}

double TaskRowItem::badgesLeastWidth(QQuickItem* badges, double natural) {
    // The repeat chip, the one badge that shortens, gives up all but its least width.
    for (QQuickItem* child : badges->childItems()) {
        if (child->property("modelData").toMap().value(QStringLiteral("isChip")).toBool())
            return std::max(0.0, natural - std::max(0.0, laidOut(child->implicitWidth()) - repeatChipLeast));
    }
    return natural;
}

void TaskRowItem::place() {
    const TaskRowMetrics metrics = this->metrics();
    const double ring = metrics.ringDiameter;
    const double left = ring + metrics.spacing;
    const double available = std::max(0.0, width() - left);
    const bool large = largeText();
    // One-line and two-line rows keep a spacer of their own before the badges at the line's far edge.
    const bool spacer = !large;

    // The title line's items in order, with the width each takes.
    struct Slot {
        QQuickItem* item;
        double width;
    };
    std::vector<Slot> line;
    line.reserve(9);
    QQuickItem* title = editing_ ? nullptr : title_.data();
    QQuickItem* field = part(Part::titleField);
    QQuickItem* badges = part(Part::badges);
    double taken = 0;
    for (Part each : titleLineParts) {
        if (each == Part::titleField) {
            if (title)
                line.push_back({title, 0});
            else if (field)
                line.push_back({field, 0});
            continue;
        }
        if (QQuickItem* item = part(each)) {
            line.push_back({item, laidOut(item->implicitWidth())});
            taken += line.back().width;
        }
    }
    if (badges) {
        line.push_back({badges, laidOut(badges->implicitWidth())});
        taken += line.back().width;
    }
    QQuickItem* chips = part(Part::tagChips);
    const bool rightToLeft = title && entry_.title().isRightToLeft();
    if (title && !large) {
        // One line: the title takes its whole width before the chips and the badges (see TitleLineShare).
        sizeTitle(false);
        std::vector<double> chipWidths = tagChipWidths(chips);
        TitleLineShare::Line share;
        const double chipsTaken = chips ? laidOut(chips->implicitWidth()) : 0;
        const double badgesTaken = badges ? line.back().width : 0;
        const int gaps = std::max(0, int(line.size()) - 1 - (chips ? 1 : 0)) + (spacer ? 1 : 0);
        share.room = available - gaps * lineSpacing - (taken - chipsTaken - badgesTaken) -
                     (spacer ? spacerMinimumWidth : 0);
        share.title = titleNaturalWidth();
        share.titleLeast = titleMinimumWidth;
        share.chips = std::move(chipWidths);
        share.chipSpacing = tagChipSpacing;
        share.chipsGap = lineSpacing;
        share.badges = badgesTaken;
        share.badgesLeast = badges ? badgesLeastWidth(badges, badgesTaken) : 0;
        const TitleLineShare::Shares shares = TitleLineShare::share(share);
        if (chips && chips->property("shown").toInt() != shares.chips)
            chips->setProperty("shown", shares.chips);
        std::vector<Slot> kept;
        kept.reserve(line.size());
        for (Slot slot : line) {
            if (slot.item == title)
                slot.width = cutTitle(shares.title);
            else if (slot.item == chips) {
                slot.width = shares.chipsWidth;
                if (shares.chips == 0) {
                    // No chip left: the chips take no place on the line, nor the gap beside them.
                    chips->setSize(QSizeF(0, 0));
                    continue;
                }
            } else if (slot.item == badges)
                slot.width = shares.badges;
            kept.push_back(slot);
        }
        line = std::move(kept);
        if (rightToLeft) {
            // A title written right to left stands at the right end of the room the line leaves it, as
            // it does in every other place a title is shown: it takes that room, and its text aligns
            // to its own direction.
            double used = 0;
            for (const Slot& slot : line)
                used += slot.width;
            const bool spaced = spacer && badges && !line.empty() && line.back().item == badges;
            const double spare = available - used - double(line.size() - 1) * lineSpacing -
                                 (spaced ? spacerMinimumWidth + lineSpacing : 0);
            for (Slot& slot : line) {
                if (slot.item == title && spare > 0) {
                    slot.width += spare;
                    titleSized_ = true;
                    title->setWidth(slot.width);
                }
            }
        }
    } else {
        if (chips && chips->property("shown").toInt() != tagChipsAll)
            chips->setProperty("shown", tagChipsAll);
        const int gaps = std::max(0, int(line.size()) - 1) + (spacer ? 1 : 0);
        const double room = available - gaps * lineSpacing - taken - (spacer ? spacerMinimumWidth : 0);
        double overflow = -room;
        for (Slot& slot : line) {
            if (slot.item == field) {
                // The open title's field takes the line's room beside its parts.
                slot.width = std::max(0.0, room);
                overflow += slot.width;
            } else if (slot.item == title) {
                // At large text sizes the title takes the line up to its unwrapped width and wraps beyond;
                // one written right to left takes the whole room, to stand at its right end.
                slot.width = titleWidth(room, large, rightToLeft);
                overflow += slot.width;
            }
        }
        // A line crowded past the title's least width takes it from the badges (their repeat chip shrinks).
        if (badges && overflow > 0)
            line.back().width = std::max(0.0, line.back().width - overflow);
    }

    auto heightOf = [&](const Slot& slot) {
        // Wrapped, the title is as tall as its lines at the width it was given.
        if (slot.item == title && large)
            return laidOut(slot.item->property("contentHeight").toDouble());
        return laidOut(slot.item->implicitHeight());
    };
    double lineHeight = 0;
    for (const Slot& slot : line)
        lineHeight = std::max(lineHeight, heightOf(slot));

    const double top = metrics.verticalPadding + 4 + entry_.blockPadding();
    double x = left;
    for (const Slot& slot : line) {
        if (slot.item == badges && spacer)
            x = std::max(x + spacerMinimumWidth + lineSpacing, left + available - slot.width);
        const double height = heightOf(slot);
        // On whole pixels within the text block, as a layout places its items.
        const double at = std::round(x);
        slot.item->setPosition(QPointF(at, top + std::round((lineHeight - height) / 2)));
        // A title on one line keeps its own height: a height given it would lay its text out again.
        if (slot.item == title) {
            if (large)
                slot.item->setHeight(height);
        } else
            slot.item->setSize(QSizeF(std::round(x + slot.width) - at, height));
        x += slot.width + lineSpacing;
    }

    // The lines under the title line, each as wide as the text block.
    const double between = large ? 4 : twoLine() ? 2 : 1;
    double block = lineHeight;
    for (Part under : {Part::context, Part::secondLine, Part::flow}) {
        QQuickItem* item = part(under);
        if (!item)
            continue;
        block += between;
        item->setPosition(QPointF(left, top + block));
        item->setWidth(available);
        const double height = laidOut(item->implicitHeight());
        item->setHeight(height);
        block += height;
    }

    if (ring_) {
        // Level with the title line; centred on the whole text block at large text sizes.
        ring_->setPosition(QPointF(0, large ? top + (block - ring) / 2 : top + (lineHeight - ring) / 2));
        ring_->setSize(QSizeF(ring, ring));
    }
    setImplicitHeight(std::max(ring, block + 2 * entry_.blockPadding()) + 2 * metrics.verticalPadding + 8);
}

} // namespace vorlenk

#include "moc_TaskRowItem.cpp"
