/*
 * Keeps the shown area and its cue in step with the window. refresh() derives both from the
 * navigation and the store and signals when either differs; the constructor runs it once and ties
 * it to the fold and selection signals. The cue picker finds its area through liveArea().
 */
#include "VorlenkUI/ListChrome/AreaDetailsHeader.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/Sidebar/AreaCuePicker.h"

namespace vorlenk {

// The lookup given to cues_ reads area_ when it is called, not now. cues_ is declared last, so
// area_ is already constructed when the picker receives it.
AreaDetailsHeader::AreaDetailsHeader(ViewPage page, CommandContext& context, SidebarItemCommands& items,
                                     WindowNavigation& navigation, QObject* parent)
    : QObject(parent), page_(std::move(page)), context_(context), navigation_(navigation),
      cues_(items, [this](const QString& key) { return liveArea(key); }) {
    const auto follow = [this] { refresh(); };
    connect(&navigation_.foldChanges(), &FoldChanges::expandedAreaDetailsChanged, this, follow);
    connect(&navigation_.selectionChanges(), &SelectionChanges::selectionsChanged, this, follow);
    refresh();
}

std::optional<ID<Area>> AreaDetailsHeader::shownArea(const std::optional<SidebarItem>& item,
                                                     const QSet<ID<Area>>& expanded) {
    if (!item)
        return std::nullopt;
    const ID<Area>* area = item->get<ID<Area>>();
    if (!area || !expanded.contains(*area))
        return std::nullopt;
    return *area;
}

QString AreaDetailsHeader::title() {
    return AreaCuePicker::title();
}

QString AreaDetailsHeader::hint() {
    return AreaCuePicker::hint();
}

// Any key but the shown area's gets nullopt, so the picker can reach no other area through this
// lookup.
std::optional<Area> AreaDetailsHeader::liveArea(const QString& key) const {
    if (!area_ || key != area_->rawValue)
        return std::nullopt;
    return context_.store().area(*area_);
}

void AreaDetailsHeader::refresh() {
    const std::optional<ID<Area>> area =
        shownArea(navigation_.item(page_), navigation_.expandedAreaDetails());
    QString cue;
    if (area)
        if (const std::optional<Area> record = context_.store().area(*area))
            cue = record->cueColor.value_or(QString());
    // Both are compared because either can change alone: a pick alters only the cue, while moving
    // between two areas without a cue alters only the area.
    if (area == area_ && cue == cue_)
        return;
    area_ = area;
    cue_ = cue;
    emit changed();
}

} // namespace vorlenk

#include "moc_AreaDetailsHeader.cpp"
