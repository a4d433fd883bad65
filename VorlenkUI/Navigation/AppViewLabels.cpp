/*
 * Gives each view its title and icon, decides which views the switcher offers, and turns a stored
 * number back into a view. The trash is the exception throughout the switcher: it has no icon of
 * the Lucide set, is left out of the list of views, and maps to no switcher entry.
 */
#include "VorlenkUI/Navigation/AppViewLabels.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

QString AppViewLabels::title(AppView view) {
    switch (view) {
    case AppView::lists:
        return uiText("view.lists", "Lists");
    case AppView::tags:
        return uiText("view.tags", "Tags");
    case AppView::forecast:
        return uiText("view.forecast", "Forecast");
    case AppView::review:
        return uiText("view.review", "Review");
    case AppView::collections:
        return uiText("view.collections", "Collections");
    case AppView::logbook:
        return uiText("view.logbook", "Logbook");
    case AppView::trash:
        return uiText("view.trash", "Trash");
    }
    // Reached only by a value outside the enumerators; with no default label, compilers can warn
    // when a new view lacks a title.
    return {};
}

namespace {

constexpr RawTable<AppView, 7> appViewGlyphs{{
    {AppView::lists, u"list.bullet.rectangle"},
    {AppView::tags, u"tag"},
    {AppView::forecast, u"calendar.badge.clock"},
    {AppView::review, u"cup.and.saucer"},
    {AppView::collections, u"folder.badge.gearshape"},
    {AppView::logbook, u"book"},
    {AppView::trash, u"trash"},
}};

} // namespace

QString AppViewLabels::glyph(AppView view) {
    return rawOf(appViewGlyphs, view);
}

std::optional<LucideIcon> AppViewLabels::switcherIcon(AppView view) {
    switch (view) {
    case AppView::lists:
        return LucideIcon::layoutList;
    case AppView::tags:
        return LucideIcon::tag;
    case AppView::forecast:
        return LucideIcon::calendarClock;
    case AppView::review:
        return LucideIcon::coffee;
    case AppView::collections:
        return LucideIcon::folderKanban;
    case AppView::logbook:
        return LucideIcon::bookOpen;
    case AppView::trash:
        return std::nullopt;
    }
    return std::nullopt;
}

Glyph AppViewLabels::switcherGlyph(AppView view) {
    // Six views return here; the trash has no Lucide icon and falls through to its system glyph,
    // "trash".
    if (const std::optional<LucideIcon> icon = switcherIcon(view))
        return Glyph::lucide(*icon);
    return Glyph::system(glyph(view));
}

const std::vector<AppView>& AppViewLabels::switcherViews() {
    // Built on the first call and kept, so the returned reference stays valid; the order is that
    // of allAppViews without the trash.
    static const std::vector<AppView> views = [] {
        std::vector<AppView> result;
        std::ranges::copy_if(allAppViews, std::back_inserter(result),
                             [](AppView view) { return view != AppView::trash; });
        return result;
    }();
    return views;
}

std::optional<AppView> AppViewLabels::switcherView(AppView view) {
    if (view == AppView::trash)
        return std::nullopt;
    return view;
}

std::optional<AppView> AppViewLabels::fromStored(qint64 value) {
    // The range is checked on the full 64-bit value before the cast, so a negative or huge number
    // cannot wrap into a valid position. The lookup relies on allAppViews standing in the order of
    // the enum's numbers: 3 gives review, while -1 and 7 give nothing.
    if (value < 0 || value >= qint64(allAppViews.size()))
        return std::nullopt;
    return allAppViews[size_t(value)];
}

} // namespace vorlenk
