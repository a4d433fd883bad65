/*
 * Gives each GTD list its title and icon through two independent switches, so a new list needs a
 * case in both.
 */
#include "VorlenkUI/Model/GtdListAppearance.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString GtdListAppearance::title(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return uiText("list.inbox", "Inbox");
    case GtdList::today:
        return uiText("list.today", "Today");
    case GtdList::upcoming:
        return uiText("list.upcoming", "Upcoming");
    case GtdList::anytime:
        return uiText("list.anytime", "Anytime");
    case GtdList::someday:
        return uiText("list.someday", "Someday");
    case GtdList::waitingFor:
        return uiText("list.waitingFor", "Waiting For");
    case GtdList::delegated:
        return uiText("list.delegated", "Delegated");
    }
    // Reached only by a value that matches no case. The switches have no default, which lets a
    // compiler warn about a list left out.
    return {};
}

Glyph GtdListAppearance::glyph(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return Glyph::system(QStringLiteral("tray"));
    case GtdList::today:
        return Glyph::system(QStringLiteral("star"));
    case GtdList::upcoming:
        return Glyph::system(QStringLiteral("calendar"));
    case GtdList::anytime:
        return Glyph::system(QStringLiteral("ellipsis"));
    case GtdList::someday:
        // The one drawn icon here; the other lists use system symbols, so today's "star" is not
        // equal to LucideIcon::star.
        return Glyph::lucide(LucideIcon::telescope);
    case GtdList::waitingFor:
        return Glyph::system(QStringLiteral("timer"));
    case GtdList::delegated:
        return Glyph::system(QStringLiteral("person"));
    }
    // An unmatched value gets the same icon as the inbox, whereas its title is empty.
    return Glyph::system(QStringLiteral("tray"));
}

} // namespace vorlenk
