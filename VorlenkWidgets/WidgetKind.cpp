/*
 * Describes each widget kind in one record: identifier, translated texts, sizes and click target.
 * One text table serves both directions of the raw conversion and the end of the identifier, so a
 * change there reaches all three. Records are built anew on every call, so their texts follow the
 * translator installed at that moment.
 */
#include "VorlenkWidgets/WidgetKind.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace vorlenk {

namespace {

// Qt uses the comment in its lookup, not just as a note for translators: rewording it can make an
// existing translation miss.
QString tr(const char* text, const char* comment) {
    return QCoreApplication::translate("vorlenk-widgets", text, comment);
}

} // namespace

namespace {

constexpr RawTable<WidgetKind, 4> widgetKindTexts{{
    {WidgetKind::today, u"today"},
    {WidgetKind::inbox, u"inbox"},
    {WidgetKind::forecast, u"forecast"},
    {WidgetKind::summary, u"summary"},
}};

} // namespace

QString WidgetKindInfo::toRaw(WidgetKind kind) {
    return rawOf(widgetKindTexts, kind);
}

std::optional<WidgetKind> WidgetKindInfo::fromRaw(const QString& raw) {
    return fromRawOf(widgetKindTexts, raw);
}

WidgetKindInfo WidgetKindInfo::of(WidgetKind kind) {
    const QString identifier =
        WidgetSnapshotFile::fallbackGroupIdentifier() + QStringLiteral(".widgets.") + toRaw(kind);
    switch (kind) {
    case WidgetKind::today:
        // Medium stands first, so a new Today widget starts at 364 by 170.
        return {kind,
                identifier,
                tr("Today", "Today widget name"),
                tr("What is on your plate today.", "Today widget description"),
                {WidgetFamily::medium, WidgetFamily::small, WidgetFamily::large},
                OpenRequest::list(GtdList::today)};
    case WidgetKind::inbox:
        return {kind,
                identifier,
                tr("Inbox", "Inbox widget name"),
                tr("How much is waiting to be processed.", "Inbox widget description"),
                {WidgetFamily::small},
                OpenRequest::list(GtdList::inbox)};
    case WidgetKind::forecast:
        return {kind,
                identifier,
                tr("Forecast", "Forecast widget name"),
                tr("Your next seven days at a glance.", "Forecast widget description"),
                {WidgetFamily::medium},
                OpenRequest::forecast()};
    case WidgetKind::summary:
        return {kind,
                identifier,
                tr("Summary", "Summary widget name"),
                tr("Your forecast, what to do next, Today, Inbox and today's events.",
                   "Summary widget description"),
                {WidgetFamily::large, WidgetFamily::extraLarge},
                OpenRequest::list(GtdList::today)};
    }
    // Reached only with a value outside the enum; the record then has no sizes, so supports
    // answers false for each one.
    return {};
}

bool WidgetKindInfo::supports(WidgetFamily family) const {
    return std::ranges::find(families, family) != families.end();
}

} // namespace vorlenk
