/*
 * Turns one section of a list model into a flat description of its header: texts, sizes, paddings
 * and collapse state, worked out once so that the view only has to read them. make() picks the
 * branch from the section's kind and fills just the fields that kind uses, leaving the rest at
 * their defaults. It draws on dateTitle() for date groups and badge() for project counts, and
 * toVariant() then exposes the result as a map with string keys.
 */
#include "VorlenkUI/ListChrome/GroupHeader.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

bool isCompact(RowDensity density) {
    return density == RowDensity::compact;
}

} // namespace

QString GroupHeader::dateTitle(const DateBucket& bucket, const WorkspaceStore& store) {
    // Today and tomorrow are judged by the store's today, not the system clock, so the titles
    // agree with the store's own idea of the day. Other days, and whole months, take the store's
    // label.
    if (const auto* day = std::get_if<DateBucket::Day>(&bucket.value)) {
        if (day->day == store.today())
            return uiText("upcoming.today", "Today");
        if (day->day == store.today().addingDays(1))
            return uiText("upcoming.tomorrow", "Tomorrow");
        return store.upcomingLabel(bucket);
    }
    if (std::holds_alternative<DateBucket::NextWeek>(bucket.value))
        return uiText("upcoming.nextWeek", "Next Week");
    if (std::holds_alternative<DateBucket::RestOfMonth>(bucket.value))
        return uiText("upcoming.restOfMonth", "Rest of Month");
    if (std::holds_alternative<DateBucket::Month>(bucket.value))
        return store.upcomingLabel(bucket);
    // Reached by whatever bucket is none of the kinds tested above.
    return uiText("upcoming.later", "Later");
}

std::optional<qint64> GroupHeader::badge(const std::optional<qint64>& matchingCount, qint64 openTasks) {
    // A matching count wins even when it is zero: 0 matching with 5 open tasks gives no badge,
    // while no matching count with 5 open gives 5.
    const qint64 count = matchingCount.value_or(openTasks);
    if (count < 1)
        return std::nullopt;
    return count;
}

GroupHeader GroupHeader::make(const ListModel::Section& section, bool isLeading, const WorkspaceStore& store,
                              RowDensity density, const QLocale& locale) {
    using Kind = ListModel::SectionKind;
    const bool compact = isCompact(density);
    GroupHeader header;
    // Set for every kind up front; the logged branch clears it again, and the branches that return
    // a default header discard it.
    header.identifier = QStringLiteral("section-header-") + section.id;
    header.collapsed = section.isCollapsed;
    if (const auto* group = section.kind.get<Kind::ProjectGroup>()) {
        const Project& project = group->project;
        header.kind = GroupHeader::Kind::project;
        header.title = project.name;
        header.projectId = project.id;
        header.ringCompletion = store.projectTally(project.id).completion();
        header.projectCompleted = project.isCompleted;
        header.badgeCount = badge(section.matchingCount, store.openTaskCountInProject(project.id));
        // Without a badge both texts stay empty, and toVariant() reports hasBadge as false.
        if (header.badgeCount) {
            header.badgeText = locale.toString(*header.badgeCount);
            header.badgeLabel = uiCounted("group.openCount", "%lld open tasks", *header.badgeCount);
        }
        // Degrees: 0 when collapsed, 90 when expanded. The label names what a click would do, so
        // it is the opposite of the current state.
        header.chevronRotation = section.isCollapsed ? 0 : 90;
        header.chevronLabel =
            section.isCollapsed ? uiText("group.expand", "Expand") : uiText("group.collapse", "Collapse");
        header.ringSize = compact ? 18 : 20;
        header.nameSize = compact ? 15 : 17;
        header.badgeSize = compact ? 10 : 11;
        header.topPadding = compact ? 4 : 8;
        header.bottomPadding = compact ? 1 : 2;
    } else if (const auto* area = section.kind.get<Kind::AreaGroup>()) {
        header.kind = GroupHeader::Kind::area;
        header.title = area->area.name;
        header.areaId = area->area.id;
        header.nameSize = compact ? 17 : 19;
        // An area at the top of the list needs less space above it than one that follows other
        // rows: 14 against 34 points, or 10 against 26 in compact density.
        header.topPadding = isLeading ? (compact ? 10 : 14) : (compact ? 26 : 34);
        header.bottomPadding = compact ? 2 : 4;
    } else if (const auto* date = section.kind.get<Kind::DateGroup>()) {
        header.kind = GroupHeader::Kind::title;
        header.title = dateTitle(date->bucket, store);
    } else if (const auto* status = section.kind.get<Kind::StatusGroup>()) {
        const std::optional<GtdList> list = StatusGroups::descriptor(status->group).list;
        // A status group without a list has no title or glyph to show, so a default header is
        // returned in place of the partly filled one.
        if (!list)
            return GroupHeader{};
        header.kind = GroupHeader::Kind::status;
        header.title = GtdListAppearance::title(*list);
        header.glyph = GtdListAppearance::glyph(*list).name();
    } else if (const auto* logged = section.kind.get<Kind::LoggedTasks>()) {
        header.kind = GroupHeader::Kind::logged;
        header.identifier.clear();
        header.projectId = logged->projectId;
        header.loggedCount = qint64(section.rows.size());
        // The inverse of collapsed, kept under its own name for the logged header.
        header.loggedShown = !section.isCollapsed;
    } else if (section.kind.is<Kind::TodayDue>()) {
        header.kind = GroupHeader::Kind::title;
        header.title = uiText("section.due", "Due");
    } else if (section.kind.is<Kind::Overdue>()) {
        header.kind = GroupHeader::Kind::title;
        header.title = uiText("section.overdue", "Overdue");
    } else {
        // Section kinds without a branch above get a default header, so a new kind that needs a
        // heading has to be added to this chain.
        return GroupHeader{};
    }
    return header;
}

namespace {

// Gives each kind the name that toVariant() writes. A new Kind needs a row here and a larger table
// size.
constexpr RawTable<GroupHeader::Kind, 6> kindNames{{
    {GroupHeader::Kind::none, u"none"},
    {GroupHeader::Kind::project, u"project"},
    {GroupHeader::Kind::area, u"area"},
    {GroupHeader::Kind::status, u"status"},
    {GroupHeader::Kind::title, u"title"},
    {GroupHeader::Kind::logged, u"logged"},
}};

} // namespace

QString GroupHeader::kindName(Kind kind) {
    return rawOf(kindNames, kind);
}

QVariantMap GroupHeader::toVariant() const {
    // The keys are what readers of the map look up, so renaming one breaks them. The ids, the raw
    // badge count and the two logged fields are not in the map; code that needs those has to read
    // the struct.
    return {
        {QStringLiteral("kind"), kindName(kind)},
        {QStringLiteral("identifier"), identifier},
        {QStringLiteral("title"), title},
        {QStringLiteral("ringCompletion"), ringCompletion},
        {QStringLiteral("projectCompleted"), projectCompleted},
        {QStringLiteral("hasBadge"), badgeCount.has_value()},
        {QStringLiteral("badgeText"), badgeText},
        {QStringLiteral("badgeLabel"), badgeLabel},
        {QStringLiteral("collapsed"), collapsed},
        {QStringLiteral("chevronRotation"), chevronRotation},
        {QStringLiteral("chevronLabel"), chevronLabel},
        {QStringLiteral("ringSize"), ringSize},
        {QStringLiteral("nameSize"), nameSize},
        {QStringLiteral("badgeSize"), badgeSize},
        {QStringLiteral("topPadding"), topPadding},
        {QStringLiteral("bottomPadding"), bottomPadding},
        {QStringLiteral("glyph"), glyph},
    };
}

} // namespace vorlenk
