/*
 * Builds the tables of key sequences that already have a meaning, each with a localised label. The
 * app table is gathered from the Vim and view-filter key maps, the web table is written out by
 * hand, and all() merges the two with the app's entries first. Each table is a function-local
 * static, built on the first call and returned by reference afterwards, so the labels keep the
 * text they had at that moment.
 */
#include "VorlenkUI/Navigation/Keys/BuiltInKeys.h"

#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Keys/VimKeyMap.h"
#include "VorlenkUI/Navigation/ViewFilterKey.h"

#include <QSet>
#include <algorithm>

namespace vorlenk {

// Turns a Vim action into the text shown for its key. Kinds that carry a list or an area number
// fill a placeholder in the translated pattern, so a translation has to keep that placeholder to
// show the value.
QString BuiltInKeys::label(const VimAction& action) {
    using Kind = VimAction::Kind;
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without a label.
    switch (action.kind) {
    case Kind::move:
        return uiText("builtInKey.move", "Move to %@")
            .replace(QStringLiteral("%@"), GtdListAppearance::title(action.list));
    case Kind::go:
        return uiText("builtInKey.go", "Go to %@")
            .replace(QStringLiteral("%@"), GtdListAppearance::title(action.list));
    case Kind::goToArea:
        // An ordinal of 3 turns the English pattern into "Go to area 3".
        return uiText("builtInKey.goToArea", "Go to area %lld")
            .replace(QStringLiteral("%lld"), QString::number(action.ordinal));
    case Kind::selectNext:
        return uiText("builtInKey.selectNext", "Select next");
    case Kind::selectPrevious:
        return uiText("builtInKey.selectPrevious", "Select previous");
    case Kind::selectFirst:
        return uiText("builtInKey.selectFirst", "Select first");
    case Kind::selectLast:
        return uiText("builtInKey.selectLast", "Select last");
    case Kind::focusSidebar:
        return uiText("builtInKey.focusSidebar", "Focus the sidebar");
    case Kind::focusContent:
        return uiText("builtInKey.focusContent", "Focus the list");
    case Kind::disclose:
        return uiText("builtInKey.disclose", "Open or expand");
    case Kind::complete:
        return uiText("builtInKey.complete", "Complete");
    case Kind::remove:
        return uiText("builtInKey.delete", "Delete");
    case Kind::showLogbook:
        return uiText("builtInKey.logbook", "Show the Logbook");
    case Kind::newProject:
        return uiText("builtInKey.newProject", "New project");
    case Kind::newArea:
        return uiText("builtInKey.newArea", "New area");
    case Kind::find:
        return uiText("builtInKey.find", "Find");
    }
    // Reached only when the kind matches none of the cases; the label is then a null string.
    return {};
}

// Sequences are case-sensitive: "n" and "N" are separate entries, even though both carry the
// new-task label. An entry added here also reaches all(), unless the app table already holds the
// same sequence.
const std::vector<BuiltInKey>& BuiltInKeys::webKeys() {
    static const std::vector<BuiltInKey> keys{
        {QStringLiteral("1"), uiText("builtInKey.web.listsView", "Lists view on the web")},
        {QStringLiteral("2"), uiText("builtInKey.web.tagsView", "Tags view on the web")},
        {QStringLiteral("3"), uiText("builtInKey.web.forecastView", "Forecast view on the web")},
        {QStringLiteral("4"), uiText("builtInKey.web.reviewView", "Review view on the web")},
        {QStringLiteral("5"), uiText("builtInKey.web.collectionsView", "Collections view on the web")},
        {QStringLiteral("6"), uiText("builtInKey.web.logbookView", "Logbook view on the web")},
        {QStringLiteral("i"), uiText("builtInKey.web.inbox", "Go to Inbox on the web")},
        {QStringLiteral("t"), uiText("builtInKey.web.today", "Go to Today on the web")},
        {QStringLiteral("w"), uiText("builtInKey.web.waitingFor", "Go to Waiting For on the web")},
        {QStringLiteral(","), uiText("builtInKey.web.settings", "Settings on the web")},
        {QStringLiteral("["), uiText("builtInKey.web.back", "Back on the web")},
        {QStringLiteral("]"), uiText("builtInKey.web.forward", "Forward on the web")},
        {QStringLiteral("n"), uiText("builtInKey.web.newTask", "New task on the web")},
        {QStringLiteral("="), uiText("builtInKey.web.increaseCompletion", "Increase completion on the web")},
        {QStringLiteral("-"), uiText("builtInKey.web.decreaseCompletion", "Decrease completion on the web")},
        {QStringLiteral("?"), uiText("builtInKey.web.shortcuts", "Keyboard shortcuts on the web")},
        {QStringLiteral("#"), uiText("builtInKey.web.tagTask", "Tag the selected task on the web")},
        {QStringLiteral("H"), uiText("builtInKey.web.other", "A built-in key on the web")},
        {QStringLiteral("L"), uiText("builtInKey.web.other", "A built-in key on the web")},
        {QStringLiteral("N"), uiText("builtInKey.web.newTask", "New task on the web")},
    };
    return keys;
}

const std::vector<BuiltInKey>& BuiltInKeys::appKeys() {
    // The lambda runs once, under the language's thread-safe initialisation of local statics, and
    // the finished vector is not changed afterwards.
    static const std::vector<BuiltInKey> keys = [] {
        std::vector<BuiltInKey> made;
        // Single keys are stored by character and widened to a one-character string here, so that
        // they compare with the two-key sequences added next.
        for (auto it = VimKeyMap::singleKeys().cbegin(); it != VimKeyMap::singleKeys().cend(); ++it)
            made.push_back({QString(it.key()), label(it.value())});
        for (auto it = VimKeyMap::sequences().cbegin(); it != VimKeyMap::sequences().cend(); ++it)
            made.push_back({it.key(), label(it.value())});
        for (const auto& [character, key] : ViewFilterKey::allKeys())
            made.push_back({QString(character), key.title()});
        // Code-point order; the tables hold no character beyond the basic plane.
        std::sort(made.begin(), made.end(), [](const BuiltInKey& a, const BuiltInKey& b) {
            // Compares by numeric character value and not by locale: "Z" (90) comes before "a"
            // (97), and a sequence comes before a longer one that begins with it.
            return std::lexicographical_compare(a.sequence.cbegin(), a.sequence.cend(), b.sequence.cbegin(),
                                                b.sequence.cend(),
                                                [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
        });
        // Added after the sort because a space (32) would otherwise move ahead of letters, digits
        // and punctuation; callers are promised it comes last.
        made.push_back({QStringLiteral(" "), uiText("builtInKey.newTask", "New task")});
        return made;
    }();
    return keys;
}

const std::vector<BuiltInKey>& BuiltInKeys::all() {
    static const std::vector<BuiltInKey> keys = [] {
        std::vector<BuiltInKey> made;
        QSet<QString> seen;
        // The order of the tables decides who wins: the app's keys are entered first, so a web key
        // with the same sequence is skipped and the app's label stays.
        for (const auto* table : {&appKeys(), &webKeys()})
            for (const BuiltInKey& key : *table)
                if (!seen.contains(key.sequence)) {
                    // Recorded for each kept key, so a sequence repeated within one table is also
                    // listed once, with its first label.
                    seen.insert(key.sequence);
                    made.push_back(key);
                }
        return made;
    }();
    return keys;
}

} // namespace vorlenk
