/*
 * Feeds the Forecast sidebar from the forecast store and the workspace, and turns its clicks into
 * store calls. The varying getters read the current state on each call, and the one changed signal
 * tells the view to read them again. The click handlers do not emit it themselves: they alter the
 * store, whose own changed signal is relayed. Workspace changes go through the follower instead,
 * which emits on the model's behalf.
 */
#include "VorlenkUI/Forecast/ForecastSidebarModel.h"

#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Forecast/ForecastTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

namespace vorlenk {

ForecastSidebarModel::ForecastSidebarModel(ForecastStore& forecast, CalendarStore& calendarStore,
                                           CommandContext& actions, QObject* parent)
    : QObject(parent), forecast_(forecast), actions_(actions),
      calendar_(forecast, calendarStore, actions.store(), actions.calendar()),
      follower_(actions.navigation(), AppView::forecast, [this] { emit changed(); }) {
    focus_ = ColumnFocus::sidebarOf(actions.navigationSelection(), actions.editorNavigation(),
                                    AppView::forecast, this);
    // The calendar is a member and also a QObject child. That does not delete it twice: members
    // are destroyed before the QObject base, and a destroyed child takes itself off its parent's
    // list.
    calendar_.setParent(this);
    // Relayed directly, not through the follower, so a change of mode, window or placement is
    // announced at once.
    connect(&forecast_, &ForecastStore::changed, this, &ForecastSidebarModel::changed);
    // Its counts walk the whole workspace: hidden, it would pay for them after every commit.
    connect(&actions_.store(), &WorkspaceStore::snapshotVersionChanged, &follower_,
            &ShownViewFollower::changed);
    connect(&actions_.store(), &WorkspaceStore::todayChanged, &follower_, &ShownViewFollower::changed);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &ForecastSidebarModel::changed);
    // Both counts are taken with these filters, so a change of filters makes them stale.
    connect(&actions_.navigationFolds().foldChanges(), &FoldChanges::filtersChanged, this,
            &ForecastSidebarModel::changed);
}

QString ForecastSidebarModel::accessibleName() {
    return uiText("forecast.sidebar.label", "Forecast Sidebar");
}

QString ForecastSidebarModel::showStartDatesTitle() const {
    return ForecastTexts::showStartDates();
}

// Uses the store's placement and the folds' filters, the same two inputs as futureCount(), so the
// two rows count under the same choices.
qint64 ForecastSidebarModel::pastCount() const {
    return actions_.store().forecastPastCount(forecast_.placement(), actions_.navigationFolds().filters());
}

qint64 ForecastSidebarModel::futureCount() const {
    return ForecastModel::futureCount(
        actions_.store().forecastInput(forecast_.placement(), actions_.navigationFolds().filters()));
}

QVariantMap ForecastSidebarModel::modeRow(ForecastMode mode, qint64 count) const {
    const bool isPast = mode == ForecastMode::past;
    const QString title = isPast ? ForecastTexts::past() : ForecastTexts::future();
    const SidebarCountPill pill = SidebarCountPill::make(count, 0);
    return {{QStringLiteral("title"), title},
            {QStringLiteral("glyph"),
             QStringLiteral("symbol:") + (isPast ? QStringLiteral("clock.arrow.circlepath")
                                                 : QStringLiteral("arrow.forward.to.line"))},
            {QStringLiteral("pill"), pill.segmentList()},
            {QStringLiteral("selected"), forecast_.mode() == mode},
            {QStringLiteral("identifier"), QStringLiteral("forecast-") + toRaw(mode)},
            {QStringLiteral("accessibleName"),
             pill.isEmpty() ? title : title + QStringLiteral(", ") + pill.accessibilityText}};
}

QVariantMap ForecastSidebarModel::past() const {
    return modeRow(ForecastMode::past, pastCount());
}

QVariantMap ForecastSidebarModel::future() const {
    return modeRow(ForecastMode::future, futureCount());
}

QVariantList ForecastSidebarModel::intervals() const {
    // Outside window mode this is empty, and an empty optional equals no preset, so no row is
    // selected then. It is read once, before the loop, for all rows.
    const std::optional<ForecastInterval> highlighted = forecast_.highlightedInterval();
    QVariantList rows;
    for (const ForecastInterval interval : allForecastIntervals)
        rows.append(QVariantMap{
            {QStringLiteral("title"), ForecastTexts::intervalTitle(interval)},
            {QStringLiteral("identifier"), QStringLiteral("forecast-interval-") + toRaw(interval)},
            {QStringLiteral("selected"), highlighted == interval}});
    return rows;
}

QString ForecastSidebarModel::extendTitle() const {
    return ForecastTexts::extend();
}

bool ForecastSidebarModel::canExtend() const {
    return forecast_.canExtend(actions_.store().today(), actions_.calendar());
}

double ForecastSidebarModel::rowPadding() const {
    return currentRowDensity() == RowDensity::compact ? 3 : 4;
}

void ForecastSidebarModel::setShowsStartDates(bool on) {
    forecast_.setPlacement(on ? ForecastPlacement::startOrDue : ForecastPlacement::due);
}

void ForecastSidebarModel::togglePast() {
    toggle(ForecastMode::past);
}

void ForecastSidebarModel::toggleFuture() {
    toggle(ForecastMode::future);
}

void ForecastSidebarModel::toggle(ForecastMode mode) {
    // Choosing the mode already shown goes back to the days: past then past gives window, while
    // future then past gives past.
    forecast_.setMode(forecast_.mode() == mode ? ForecastMode::window : mode);
    showContent();
}

void ForecastSidebarModel::selectInterval(int index) {
    // The index comes from the view as a signed number. It is checked before the cast, as -1 would
    // turn into a huge size_t and read far outside the presets.
    if (index < 0 || index >= int(allForecastIntervals.size()))
        return;
    forecast_.selectInterval(allForecastIntervals[size_t(index)]);
    showContent();
}

// Leaves the compact column alone, so the sidebar stays in front and the window can be extended
// several times in a row.
void ForecastSidebarModel::extend() {
    forecast_.extendWindow(actions_.store().today(), actions_.calendar());
}

void ForecastSidebarModel::showContent() {
    NavigationSelection& navigation = actions_.navigation();
    // The content column comes forward only if the shown view has a selection; otherwise the
    // compact column stays as it is.
    if (navigation.hasSelection(navigation.shownView()))
        navigation.setCompactColumn(CompactColumn::content);
}

} // namespace vorlenk

#include "moc_ForecastSidebarModel.cpp"
