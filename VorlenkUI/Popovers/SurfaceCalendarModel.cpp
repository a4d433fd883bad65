/*
 * Holds the shown month and two offsets, one following the fingers and one for the slide after
 * release. Scroll events pass through the tracker into handle, and both wheel notches and released
 * drags end in step, which either changes the month at once or records it as pending until
 * slideFinished. Until something moves the month, the grid is derived from the selected day or
 * today on each read.
 */
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>
#include <QTimeZone>

namespace vorlenk {

SurfaceCalendarModel::SurfaceCalendarModel(std::optional<DayDate> current, DayDate today, Calendar calendar,
                                           Pick onPick, MotionSource motion, QObject* parent)
    : QObject(parent), current_(current), today_(today), calendar_(std::move(calendar)),
      onPick_(std::move(onPick)), motion_(std::move(motion)) {}

MonthGrid SurfaceCalendarModel::grid() const {
    if (ownGrid_)
        return *ownGrid_;
    return MonthGrid::containing(current_.value_or(today_), calendar_);
}

void SurfaceCalendarModel::setGrid(MonthGrid grid) {
    // An unset own grid never equals the argument, so the first call stores the month even when it
    // is the one already shown.
    if (ownGrid_ == grid)
        return;
    ownGrid_ = std::move(grid);
    emit changed();
}

QString SurfaceCalendarModel::title(const MonthGrid& grid) {
    // The wide month and the year as the locale writes them together ("January 2027", "2027年1月").
    return DateTexts::day(DayDate{grid.anchor.year, grid.anchor.month, 1}, u"yMMMM", Calendar::utc(),
                          QLocale());
}

QStringList SurfaceCalendarModel::weekdaySymbols() const {
    return MonthGrid::weekdaySymbols(calendar_, QLocale());
}

QVariantList SurfaceCalendarModel::previousCells() const {
    return width_ > 0 ? cellsOf(grid().shifted(-1, calendar_)) : QVariantList();
}

QVariantList SurfaceCalendarModel::nextCells() const {
    return width_ > 0 ? cellsOf(grid().shifted(1, calendar_)) : QVariantList();
}

QVariantList SurfaceCalendarModel::cellsOf(const MonthGrid& grid) const {
    const QLocale locale;
    QVariantList result;
    for (const DayDate& day : grid.cells(6, calendar_)) {
        result.append(QVariantMap{
            {QStringLiteral("day"), day.description()},
            {QStringLiteral("label"), locale.toString(day.day)},
            {QStringLiteral("isSelected"), current_ == day},
            {QStringLiteral("isToday"), day == today_},
            {QStringLiteral("inMonth"), day.month == grid.month},
            {QStringLiteral("isKeyed"), keyed_ == day},
            {QStringLiteral("accessibleName"), DateTexts::spokenDay(day, calendar_, locale)},
        });
    }
    return result;
}

QString SurfaceCalendarModel::accessibleName() const {
    return uiText("date.calendar", "Calendar");
}

QString SurfaceCalendarModel::previousLabel() {
    return uiText("date.previousMonth", "Previous Month");
}

QString SurfaceCalendarModel::thisMonthLabel() {
    return uiText("date.thisMonth", "This Month");
}

QString SurfaceCalendarModel::nextLabel() {
    return uiText("date.nextMonth", "Next Month");
}

int SurfaceCalendarModel::monthsToToday() const {
    const DayDate shown = grid().anchor;
    const DayDate target = MonthGrid::containing(today_, calendar_).anchor;
    // Counting in whole months carries across years: from November 2026 to February 2027 is 24326
    // - 24323 = 3.
    return int((target.year * 12 + target.month) - (shown.year * 12 + shown.month));
}

void SurfaceCalendarModel::setSettle(double settle) {
    if (settle_ == settle)
        return;
    settle_ = settle;
    emit offsetChanged();
}

void SurfaceCalendarModel::step(int months) {
    // The pending month is applied before the new step, so two quick steps of 1 move two months in
    // total. Clearing it first also keeps slideFinished from applying it again.
    if (sliding_) {
        const int pending = *sliding_;
        sliding_.reset();
        if (pending != 0)
            setGrid(grid().shifted(pending, calendar_));
        settle_ = 0;
        emit offsetChanged();
    }
    const std::optional<MotionPreset> motion = motion_ ? motion_() : std::nullopt;
    if (motion && width_ > 0) {
        // A late end of an earlier slide carries an older number and is ignored by slideFinished.
        const int generation = ++slideGeneration_;
        sliding_ = months;
        // A later month slides in from the right, so the offset goes negative. The distance is one
        // width however many months are stepped; 0 springs back to rest.
        const double to = months > 0 ? -width_ : months < 0 ? width_ : 0;
        settle_ = to;
        emit offsetChanged();
        emit slideStarted(generation, to, motion->durationMs());
        return;
    }
    if (months != 0)
        setGrid(grid().shifted(months, calendar_));
    // Without a slide, this also clears the release offset that finishDrag left in settle_.
    setSettle(0);
}

void SurfaceCalendarModel::slideFinished(int generation) {
    if (generation != slideGeneration_ || !sliding_)
        return;
    const int months = *sliding_;
    sliding_.reset();
    if (months != 0)
        setGrid(grid().shifted(months, calendar_));
    settle_ = 0;
    emit offsetChanged();
}

void SurfaceCalendarModel::handle(const MonthScroll& scroll) {
    if (const auto* notch = std::get_if<MonthScroll::Step>(&scroll.value)) {
        step(notch->months);
    } else if (const auto* travel = std::get_if<MonthScroll::Travel>(&scroll.value)) {
        // Finger travel must not shift the grid while a slide is moving it.
        if (sliding_ || drag_ == travel->x)
            return;
        drag_ = travel->x;
        emit offsetChanged();
    } else if (const auto* ended = std::get_if<MonthScroll::Ended>(&scroll.value)) {
        finishDrag(ended->offset, ended->flick);
    }
}

void SurfaceCalendarModel::scrolled(double dx, double dy, bool precise, int phase) {
    using Phase = MonthScrollEvent::Phase;
    // Indexed by the view's phase number. Cancelled has no number here, and a number outside 0 to
    // 4 counts as no phase.
    const Phase phases[] = {Phase::none, Phase::began, Phase::changed, Phase::ended, Phase::momentum};
    const Phase known = phase >= 0 && phase < 5 ? phases[phase] : Phase::none;
    if (const std::optional<MonthScroll> scroll = tracker_.handle({dx, dy, precise, known}))
        handle(*scroll);
}

void SurfaceCalendarModel::finishDrag(double offset, double flick) {
    // A wheel notch can start a slide in the middle of a drag; that slide keeps its month, and
    // only the leftover drag is dropped.
    if (sliding_) {
        drag_ = 0;
        emit offsetChanged();
        return;
    }
    const double w = width_;
    int direction = 0;
    if (w > 0) {
        // The sign of the offset picks the direction, the flick only helps it pass. At width 300,
        // an offset of -40 with a flick of -190 moves on, since -190 is below -150; with a flick
        // of -100 it springs back.
        if (offset < 0 && (offset < -w / 3 || flick < -w / 2))
            direction = 1;
        else if (offset > 0 && (offset > w / 3 || flick > w / 2))
            direction = -1;
    }
    // The offset moves from drag to settle before the one signal, so their sum is unchanged and
    // the slide starts where the fingers let go.
    settle_ = offset;
    drag_ = 0;
    emit offsetChanged();
    step(direction);
}

void SurfaceCalendarModel::setWidth(double width) {
    if (width_ == width)
        return;
    const bool wasKnown = width_ > 0;
    width_ = width;
    // The neighbour cells depend only on whether the width is known, so an ordinary resize does
    // not rebuild them.
    if (wasKnown != (width_ > 0))
        emit changed();
}

void SurfaceCalendarModel::pick(const QString& day) {
    // Text that is not a day is ignored, and an empty callback is not called, as that would throw.
    if (const std::optional<DayDate> picked = DayDate::fromText(day); picked && onPick_)
        onPick_(*picked);
}

void SurfaceCalendarModel::moveKeyed(int days) {
    keyed_ = keyedDay().addingDays(days);
    const MonthGrid shown = grid();
    // The year is compared too, since a large enough move can land on the same month number of
    // another year.
    if (keyed_->year != shown.anchor.year || keyed_->month != shown.anchor.month) {
        // A slide on its way ends here: the keys' month is the one shown.
        ownGrid_ = MonthGrid::containing(*keyed_, calendar_);
        sliding_.reset();
        drag_ = 0;
        settle_ = 0;
        emit offsetChanged();
    }
    // Needed even within the same month, because the cells carry isKeyed.
    emit changed();
}

void SurfaceCalendarModel::pickKeyed() {
    if (onPick_)
        onPick_(keyedDay());
}

void SurfaceCalendarModel::hover(const QString& day, bool entered) {
    const std::optional<DayDate> cell = DayDate::fromText(day);
    if (!cell)
        return;
    if (entered && hovered_ != cell) {
        hovered_ = cell;
        emit hoveredChanged();
    } else if (!entered && hovered_ == cell) {
        // Entering the next cell may be reported before leaving the old one, so a leave clears the
        // hover only if it names the cell still hovered.
        hovered_.reset();
        emit hoveredChanged();
    }
}

} // namespace vorlenk

#include "moc_SurfaceCalendarModel.cpp"
