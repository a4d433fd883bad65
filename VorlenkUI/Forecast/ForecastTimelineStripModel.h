#pragma once

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/Forecast/ForecastStripViewport.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

class MoveCommands;

// The Forecast page's day strip under its filter bar: from two days before today, at least 17 days, more
// when the width allows (cells 42 wide, 3 apart, 12 in from either end). Each cell shows the weekday (the
// month on the first of a month, with a thin separator before it), the day number, a dot when tasks fall
// on the day, a ring around the dot when only projected occurrences do, and a grey ring when the calendar
// has events that day. The forecast's days are tinted, today lightly. A click picks a day (or clears the
// one picked day), Shift extends the pick, a drag picks the days it crosses (Shift held at its start
// extends the pick instead), and Left, Right and Return move a keyboard cursor and pick its day. Only in
// window mode does the strip take input. Tasks of the page's list dragged onto a cell take its day as
// their start or due date, as the forecast plots them, and the cell under such a drag is highlighted.
// Off screen it ignores workspace changes and reads them once the Forecast is shown again. A strip too
// narrow for its days scrolls by whole cells between two arrows (ForecastStripViewport), and keeps the
// keyboard's day in view. Main thread only.
class ForecastTimelineStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    // What a screen reader calls the strip.
    Q_PROPERTY(QString accessibleName READ stripName CONSTANT)
    Q_PROPERTY(int todayIndex READ todayIndex NOTIFY changed)
    // The geometry the pointer arithmetic relies on: cell width, spacing and the row's end padding.
    Q_PROPERTY(double cellWidth READ cellWidthValue CONSTANT)
    Q_PROPERTY(double cellSpacing READ spacingValue CONSTANT)
    Q_PROPERTY(double rowPadding READ paddingValue CONSTANT)
    // The cell under a drag of tasks, for its drop highlight; −1 for none.
    Q_PROPERTY(int dropIndex READ dropIndex NOTIFY dropIndexChanged)
    // The window of whole cells the strip shows: whether it scrolls between its arrows, where the window
    // starts along the strip and how wide it is.
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY viewportChanged)
    Q_PROPERTY(double viewportX READ viewportX NOTIFY viewportChanged)
    Q_PROPERTY(double viewportWidth READ viewportWidth NOTIFY viewportChanged)
    Q_PROPERTY(double arrowWidth READ arrowWidthValue CONSTANT)
    Q_PROPERTY(QString earlierLabel READ earlierLabel CONSTANT)
    Q_PROPERTY(QString laterLabel READ laterLabel CONSTANT)

public:
    static constexpr double cellWidth = ForecastStripViewport::cellWidth;
    static constexpr double spacing = ForecastStripViewport::spacing;
    static constexpr double padding = ForecastStripViewport::padding;
    static constexpr qint64 minimumDays = 17;

    // A drag from where it began: the day there, and the forecast's days when Shift was held.
    struct RangeDrag {
        DayDate anchor;
        std::optional<DayRange> base;
        bool extends = false;
        bool operator==(const RangeDrag&) const = default;
    };

    ForecastTimelineStripModel(ForecastStore& forecast, CalendarStore& calendarStore, CommandContext& context,
                               MoveCommands& moves, QObject* parent = nullptr);

    // The columns a width holds, never fewer than 17; 17 for a width that is no positive number.
    static qint64 dayCount(double width);
    // The cell under a position along the row of n cells, clamped to the first and last; none for a
    // position that is no number or no cells.
    static std::optional<qint64> dayIndexAt(double x, qint64 count);
    std::vector<DayDate> days() const;
    // Per cell: "day", "header", "monthStart", "separator", "filled", "ghost", "events", "inRange",
    // "isToday", "keyboard", "identifier", "ghostIdentifier", "eventIdentifier", "accessibleName".
    QVariantList cells() const;
    static QString stripName();
    // "Tuesday 5 March, 3, events".
    QString accessibleName(const DayDate& day, qint64 count, bool ghost, bool events) const;
    bool enabled() const { return forecast_.mode() == ForecastMode::window; }
    int todayIndex() const { return 2; }
    double cellWidthValue() const { return cellWidth; }
    double spacingValue() const { return spacing; }
    double paddingValue() const { return padding; }
    const std::optional<DayDate>& keyboardDay() const { return keyboardDay_; }

    // The strip's width: the store learns the day count when it changed.
    Q_INVOKABLE void setWidth(double width);
    ForecastStripViewport viewport() const;
    bool scrolls() const { return viewport().scrolls; }
    double viewportX() const { return viewport().x; }
    double viewportWidth() const { return viewport().width; }
    double arrowWidthValue() const { return ForecastStripViewport::arrowWidth; }
    // The arrows' accessible names.
    static QString earlierLabel();
    static QString laterLabel();
    // Offsets of the row within the window of cells, always whole cells: the one nearest `offset`, one
    // window on or back (`direction` 1 or −1), with today near the middle, and with the keyboard's day in
    // view.
    Q_INVOKABLE double snappedOffset(double offset) const { return viewport().snapped(offset); }
    Q_INVOKABLE double pagedOffset(double offset, int direction) const {
        return viewport().paged(offset, direction);
    }
    Q_INVOKABLE double todayOffset() const { return viewport().centred(todayIndex()); }
    Q_INVOKABLE double keyboardOffset(double offset) const;
    // Whether an arrow has more of the row to show that way (`direction` 1 or −1).
    Q_INVOKABLE bool canPage(double offset, int direction) const {
        return viewport().pages(offset, direction);
    }
    // A click on the cell at that index; Shift extends the forecast's days.
    Q_INVOKABLE void activate(int index, bool shift);
    // A click at that position along the row: the cell under it.
    Q_INVOKABLE void activateAt(double x, bool shift);
    // A drag along the row, from where it began to where the pointer is, Shift as it was at its start.
    Q_INVOKABLE void dragChanged(double startX, double x, bool shift);
    Q_INVOKABLE void dragEnded();
    // Left (−1) or Right (+1); false when the key is not the strip's to use.
    Q_INVOKABLE bool moveKeyboard(int delta);
    // Return: picks the keyboard day; false without one.
    Q_INVOKABLE bool activateKeyboard(bool shift);

    int dropIndex() const;
    // What tasks let go at that position along the row land on: the cell's day, as the forecast plots
    // (start or due date); none outside window mode or without cells.
    std::optional<DropTarget> dropTarget(double x) const;
    // A drag of tasks over the row at that position, or gone from it.
    Q_INVOKABLE void hoverTasks(double x);
    Q_INVOKABLE void leaveTasks();
    // The row `rowId` of the page's task list `list` let go at that position along the row: its tasks
    // (the whole selection when the row is selected) take the day in one undo step. True when the
    // strip took them; the highlight goes either way.
    Q_INVOKABLE bool dropRow(QObject* list, const QString& rowId, double x);
    bool dropTasks(const std::vector<ID<TaskItem>>& ids, double x);

signals:
    void changed();
    void dropIndexChanged();
    void viewportChanged();

private:
    void activateDay(const DayDate& day, bool shift);
    ListFilters filters() const { return context_.navigationFolds().filters(); }

    ForecastStore& forecast_;
    CalendarStore& calendarStore_;
    CommandContext& context_;
    MoveCommands& moves_;
    ShownViewFollower follower_;
    std::optional<DayDate> keyboardDay_;
    std::optional<RangeDrag> drag_;
    std::optional<DayDate> dropDay_;
    double width_ = 0;
    ForecastStripViewport viewport_;
    void followViewport();
};

} // namespace vorlenk
