#include "VorlenkUI/Sidebar/SidebarCountPill.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"

#include <QLocale>
#include <QVariantMap>

namespace vorlenk {

namespace {

QString spokenTasks(qint64 count) {
    return ActionName::counted("sidebar.count", "%lld tasks", count);
}

constexpr RawTable<SidebarCountPill::Segment::Kind, 3> segmentKindNames{{
    {SidebarCountPill::Segment::Kind::overdue, u"overdue"},
    {SidebarCountPill::Segment::Kind::highlight, u"highlight"},
    {SidebarCountPill::Segment::Kind::total, u"total"},
}};

QString kindName(SidebarCountPill::Segment::Kind kind) {
    return rawOf(segmentKindNames, kind);
}

} // namespace

SidebarCountPill SidebarCountPill::make(qint64 total, qint64 overdue) {
    SidebarCountPill pill;
    if (overdue >= 1)
        pill.segments.push_back({overdue, Segment::Kind::overdue});
    if (total >= 1)
        pill.segments.push_back({total, Segment::Kind::total});
    // Nothing drawn, nothing spoken.
    if (pill.segments.empty())
        return pill;
    pill.accessibilityText = spokenTasks(std::max<qint64>(total, 0));
    if (overdue >= 1)
        pill.accessibilityText +=
            QStringLiteral(", ") + ActionName::counted("sidebar.count.overdue", "%lld overdue", overdue);
    return pill;
}

SidebarCountPill SidebarCountPill::make(const TagCount& count) {
    SidebarCountPill pill;
    const qint64 shown = count.rollup.value_or(count.selfCount);
    if (shown <= 0)
        return pill;
    if (count.rollup && count.selfCount < *count.rollup) {
        pill.segments.push_back({*count.rollup, Segment::Kind::highlight});
        if (count.selfCount >= 0)
            pill.segments.push_back({count.selfCount, Segment::Kind::total});
    } else {
        pill.segments.push_back({shown, Segment::Kind::total});
    }
    pill.accessibilityText = spokenTasks(shown);
    return pill;
}

QList<SidebarCountPillPicture::Segment> SidebarCountPill::drawnSegments() const {
    QList<SidebarCountPillPicture::Segment> drawn;
    const QLocale locale;
    for (const Segment& segment : segments)
        drawn.append({locale.toString(segment.value), kindName(segment.kind)});
    return drawn;
}

QVariantList SidebarCountPill::segmentList() const {
    QVariantList list;
    for (const SidebarCountPillPicture::Segment& segment : drawnSegments())
        list << QVariantMap{{QStringLiteral("text"), segment.text}, {QStringLiteral("kind"), segment.kind}};
    return list;
}

} // namespace vorlenk
