/*
 * Holds the key bindings in two function-local tables and derives the prefix set from the second.
 * The sequencer asks prefixes() first and looks a key up alone only if it begins no sequence or
 * its wait has run out, so a single key that is also a prefix acts late. Both lookups answer
 * nullopt for an unbound key.
 */
#include "VorlenkUI/Navigation/Keys/VimKeyMap.h"

namespace vorlenk {

using Kind = VimAction::Kind;

const QHash<QChar, VimAction>& VimKeyMap::singleKeys() {
    // "d" is the one key here that also begins a sequence, so alone it acts only after the wait.
    // Another single key that becomes a prefix would be delayed in the same way.
    static const QHash<QChar, VimAction> table{
        {u'j', VimAction::plain(Kind::selectNext)},   {u'k', VimAction::plain(Kind::selectPrevious)},
        {u'G', VimAction::plain(Kind::selectLast)},   {u'h', VimAction::plain(Kind::focusSidebar)},
        {u'l', VimAction::plain(Kind::focusContent)}, {u'z', VimAction::plain(Kind::disclose)},
        {u'x', VimAction::plain(Kind::complete)},     {u'd', VimAction::plain(Kind::remove)},
        {u'/', VimAction::plain(Kind::find)},
    };
    return table;
}

const QHash<QString, VimAction>& VimKeyMap::sequences() {
    static const QHash<QString, VimAction> table = [] {
        // Each key must be exactly two characters: the lookup joins one prefix and one key, so a
        // longer entry could never match. Moves cover fewer lists than jumps do: "ga" goes to
        // anytime, but "ma" is unbound and cancels.
        QHash<QString, VimAction> made{
            {QStringLiteral("gg"), VimAction::plain(Kind::selectFirst)},
            {QStringLiteral("dd"), VimAction::plain(Kind::remove)},
            {QStringLiteral("mi"), VimAction::moveTo(GtdList::inbox)},
            {QStringLiteral("mt"), VimAction::moveTo(GtdList::today)},
            {QStringLiteral("ms"), VimAction::moveTo(GtdList::someday)},
            {QStringLiteral("mw"), VimAction::moveTo(GtdList::waitingFor)},
            {QStringLiteral("md"), VimAction::moveTo(GtdList::delegated)},
            {QStringLiteral("gi"), VimAction::goTo(GtdList::inbox)},
            {QStringLiteral("gt"), VimAction::goTo(GtdList::today)},
            {QStringLiteral("ga"), VimAction::goTo(GtdList::anytime)},
            {QStringLiteral("gu"), VimAction::goTo(GtdList::upcoming)},
            {QStringLiteral("gs"), VimAction::goTo(GtdList::someday)},
            {QStringLiteral("gw"), VimAction::goTo(GtdList::waitingFor)},
            {QStringLiteral("gd"), VimAction::goTo(GtdList::delegated)},
            {QStringLiteral("gl"), VimAction::plain(Kind::showLogbook)},
            {QStringLiteral("NP"), VimAction::plain(Kind::newProject)},
            {QStringLiteral("NA"), VimAction::plain(Kind::newArea)},
        };
        // "g1" … "g9" the first nine areas, "g0" the tenth.
        for (int digit = 1; digit <= 9; ++digit)
            made.insert(QStringLiteral("g") + QString::number(digit), VimAction::goToArea(digit));
        // Zero stands for ten, since a sequence has room for one digit only; the ordinal stays
        // 1-based.
        made.insert(QStringLiteral("g0"), VimAction::goToArea(10));
        return made;
    }();
    return table;
}

const QSet<QChar>& VimKeyMap::prefixes() {
    // Derived from the sequences, so a new one brings its prefix along without a second list to
    // maintain. Calling sequences() builds that table first if need be, so the order of first use
    // does not matter.
    static const QSet<QChar> set = [] {
        QSet<QChar> made;
        // Relies on no sequence being empty; duplicates such as the many "g" entries collapse in
        // the set.
        for (auto it = sequences().cbegin(); it != sequences().cend(); ++it)
            made.insert(it.key().at(0));
        return made;
    }();
    return set;
}

std::optional<VimAction> VimKeyMap::action(QChar key) {
    const auto found = singleKeys().constFind(key);
    if (found == singleKeys().constEnd())
        return std::nullopt;
    return *found;
}

std::optional<VimAction> VimKeyMap::action(QChar prefix, QChar key) {
    // 'm' and 'i' join to "mi"; the order counts, so "im" finds nothing.
    const auto found = sequences().constFind(QString(prefix) + key);
    if (found == sequences().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace vorlenk
