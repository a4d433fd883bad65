/*
 * Keeps one line per Trash band in step with the store's counts and the band held by the shared
 * selection. Choosing or moving writes to the selection alone; its trashBandChanged signal then
 * leads back to refresh, which rebuilds the lines and emits changed. The count and retention texts
 * are not cached: they are read from the store on request, and changed tells the view to ask
 * again.
 */
#include "VorlenkUI/Trash/TrashSidebarModel.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"
#include "VorlenkUI/Trash/TrashBandLabels.h"

#include <algorithm>

namespace vorlenk {

TrashSidebarModel::TrashSidebarModel(WorkspaceStore& store, NavigationSelection& selection,
                                     EditorNavigation& editor, QObject* parent)
    : QObject(parent), store_(store), selection_(selection),
      focus_(selection, editor, ViewPage{AppView::trash, std::nullopt}, KeyboardColumn::sidebar) {
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, &TrashSidebarModel::refresh);
    connect(&store_, &WorkspaceStore::todayChanged, this, &TrashSidebarModel::refresh);
    connect(&selection_.selectionChanges(), &SelectionChanges::trashBandChanged, this,
            &TrashSidebarModel::refresh);
    // Density affects the row height but none of the lines, so the signal is passed on without a
    // rebuild.
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &TrashSidebarModel::changed);
    // None of the signals above has fired yet, so the first lines are built here.
    refresh();
}

QString TrashSidebarModel::title() const {
    return AppViewLabels::title(AppView::trash);
}

QString TrashSidebarModel::countText(qint64 count) {
    if (count == 1)
        return uiText("trash.countOne", "1 item");
    // The marker is replaced as plain text, so a translation may put the number anywhere in its
    // sentence.
    return uiText("trash.count", "%lld items").replace(QLatin1String("%lld"), QLocale().toString(count));
}

QString TrashSidebarModel::retentionText() const {
    return PresentationTexts::retentionText(store_.trashRetentionDays());
}

double TrashSidebarModel::rowHeight() const {
    return currentRowDensity() == RowDensity::compact ? 24 : 26;
}

void TrashSidebarModel::choose(const QString& lineId) {
    if (const std::optional<TrashBand> band = trashBandFromRaw(lineId))
        selection_.setTrashBand(*band);
}

void TrashSidebarModel::move(int direction) {
    const auto at = std::find(allTrashBands.begin(), allTrashBands.end(), selection_.trashBand());
    // Just the sign of direction counts, so -5 moves up by one and 0 sets the current band again.
    // The index is signed so that a step up from the first band gives -1 and fails the range check
    // below.
    const qsizetype index = at - allTrashBands.begin() + (direction < 0 ? -1 : direction > 0 ? 1 : 0);
    if (index >= 0 && index < qsizetype(allTrashBands.size()))
        selection_.setTrashBand(allTrashBands[size_t(index)]);
}

void TrashSidebarModel::refresh() {
    // One reading of the counts for every band.
    const std::map<TrashBand, qint64> counts = store_.trashBandCounts();
    std::vector<KeyedRows::Line> lines;
    for (const TrashBand band : allTrashBands) {
        const auto found = counts.find(band);
        // A band missing from the counts is shown with 0, so the list keeps its full set of lines.
        const qint64 count = found == counts.end() ? 0 : found->second;
        const QString title = TrashBandLabels::title(band);
        lines.push_back(
            {toRaw(band),
             {{QStringLiteral("title"), title},
              {QStringLiteral("glyph"), QStringLiteral("symbol:") + TrashBandLabels::symbol(band)},
              {QStringLiteral("pill"), SidebarCountPill::make(count, 0).segmentList()},
              {QStringLiteral("accessibleName"),
               count < 1 ? title : title + QStringLiteral(", ") + QString::number(count)},
              {QStringLiteral("identifier"), TrashBandLabels::identifier(band)},
              {QStringLiteral("selected"), band == selection_.trashBand()}}});
    }
    // The rows are replaced before changed is emitted, so a handler that reads them finds the new
    // lines.
    rows_.apply(std::move(lines));
    emit changed();
}

} // namespace vorlenk

#include "moc_TrashSidebarModel.cpp"
