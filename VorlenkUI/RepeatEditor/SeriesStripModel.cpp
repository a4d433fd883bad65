/*
 * Presents the store's series strip for one task as chips for QML and carries out what a chip is
 * clicked or chosen for. Both chips() and activate() fetch the strip anew, so they are tied
 * together by the entry id alone: chips() hands it out and activate() looks it up again. Actions
 * go to the editing and series commands, and the view rereads its properties when the store's
 * signals are passed on as changed().
 */
#include "VorlenkUI/RepeatEditor/SeriesStripModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>

namespace vorlenk {

namespace {

// Replaces every %@ in the text, so a translation may place the day wherever its grammar needs it.
QString withDay(QString text, const QString& day) {
    return text.replace(QStringLiteral("%@"), day);
}

} // namespace

SeriesStripModel::SeriesStripModel(CommandContext& context, EditingCommands& editing, SeriesCommands& series,
                                   ID<TaskItem> taskId, QObject* parent)
    : QObject(parent), context_(context), editing_(editing), series_(series), taskId_(std::move(taskId)) {
    // The store's signals are forwarded directly as changed(). The context and both command
    // objects are held by reference, so they must outlive this model.
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, &SeriesStripModel::changed);
    // A new day is announced separately from a new snapshot, so the strip is also reread when only
    // today has moved.
    connect(&context_.store(), &WorkspaceStore::todayChanged, this, &SeriesStripModel::changed);
}

std::optional<SeriesStrip> SeriesStripModel::strip() const {
    const std::optional<TaskItem> task = context_.store().task(taskId_);
    if (!task)
        return std::nullopt;
    return context_.store().seriesStrip(*task);
}

QString SeriesStripModel::dayText(const DayDate& day) const {
    return DateGrouping::formatted(day, DateTexts::shortDayPattern, context_.calendar(), QLocale());
}

QVariantList SeriesStripModel::chips() const {
    const std::optional<SeriesStrip> shown = strip();
    if (!shown)
        return {};
    QVariantList chips;
    for (const SeriesStrip::Entry& entry : shown->entries) {
        const QString day = dayText(entry.date);
        QString kind;
        QString text = day;
        QString label;
        // Stays empty for the current occurrence, which marks that chip as having no action; the
        // other branches set it.
        QString interactive;
        if (std::holds_alternative<SeriesStripKind::Done>(entry.kind.value)) {
            kind = QStringLiteral("done");
            label = withDay(uiText("strip.doneOn", "Completed %@"), day);
            interactive = QStringLiteral("open");
        } else if (std::holds_alternative<SeriesStripKind::Current>(entry.kind.value)) {
            kind = QStringLiteral("current");
            text = withDay(uiText("strip.current", "%@ \u00B7 this"), day);
            label = withDay(uiText("strip.currentOn", "This occurrence, %@"), day);
        } else if (std::holds_alternative<SeriesStripKind::Open>(entry.kind.value)) {
            kind = QStringLiteral("open");
            label = withDay(uiText("strip.openOn", "Open %@"), day);
            interactive = QStringLiteral("open");
        } else if (std::holds_alternative<SeriesStripKind::Projected>(entry.kind.value)) {
            kind = QStringLiteral("projected");
            label = withDay(uiText("strip.projectedOn", "Projected %@"), day);
            interactive = QStringLiteral("menu");
        } else {
            // The last branch takes whatever the four tests above did not match, so a kind added
            // to the strip would show as skipped until it gets its own branch.
            kind = QStringLiteral("skipped");
            label = withDay(uiText("strip.skippedOn", "Skipped %@"), day);
            interactive = QStringLiteral("menu");
        }
        // QML reads these values by key, so renaming a key or a kind string means changing the
        // view as well.
        chips.append(QVariantMap{
            {QStringLiteral("id"), entry.id()},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("text"), text},
            {QStringLiteral("accessibleName"), label},
            {QStringLiteral("interactive"), interactive},
        });
    }
    return chips;
}

double SeriesStripModel::fontSize() const {
    return currentRowDensity() == RowDensity::compact ? 10 : 11;
}

QString SeriesStripModel::accessibleName() {
    return uiText("strip.label", "Series");
}

QString SeriesStripModel::skipTitle() {
    return uiText("strip.skip", "Skip");
}

QString SeriesStripModel::restoreTitle() {
    return uiText("strip.restore", "Restore");
}

// Works on a freshly read strip, so an id whose entry has gone since the chips were drawn matches
// nothing and the call does nothing. The strip is a local copy, which keeps the loop valid while a
// command changes the workspace.
void SeriesStripModel::activate(const QString& entryId) {
    const std::optional<SeriesStrip> shown = strip();
    if (!shown)
        return;
    for (const SeriesStrip::Entry& entry : shown->entries) {
        if (entry.id() != entryId)
            continue;
        if (std::holds_alternative<SeriesStripKind::Done>(entry.kind.value) ||
            std::holds_alternative<SeriesStripKind::Open>(entry.kind.value)) {
            // Relies on completed and open entries carrying a task id, as the result is
            // dereferenced without a check.
            editing_.openEditor(*entry.kind.taskId());
        } else if (entry.slot && std::holds_alternative<SeriesStripKind::Projected>(entry.kind.value)) {
            // Skipping and restoring address the series by its template and the occurrence by its
            // slot, not by the date shown on the chip. An entry without a slot is left alone.
            series_.skipSlot(shown->templateId, *entry.slot);
        } else if (entry.slot && std::holds_alternative<SeriesStripKind::Skipped>(entry.kind.value)) {
            series_.restoreSlot(shown->templateId, *entry.slot);
        }
        // Ends at the first entry with this id. The current occurrence also arrives here, with no
        // branch taken.
        return;
    }
}

} // namespace vorlenk

#include "moc_SeriesStripModel.cpp"
