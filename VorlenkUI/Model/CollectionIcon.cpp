/*
 * Keeps the table of icons a collection can carry and finds entries in it by identifier. all()
 * builds the table once, named() searches it, and glyph() turns the result into a drawable symbol
 * with a fallback, so a caller that must tell an unknown identifier apart uses named().
 */
#include "VorlenkUI/Model/CollectionIcon.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

const std::vector<CollectionIcon>& CollectionIcon::all() {
    // Built on the first call and kept for the life of the program, so the labels stay in the
    // wording uiText gave at that moment, and references to the table remain valid.
    static const std::vector<CollectionIcon> table = [] {
        struct Entry {
            const char* lucide;
            const char* symbol;
            const char* key;
            const char* english;
        };
        // Identifiers here have to be lower case and unique, since named() lowers only the wanted
        // one and returns the first match. Identifier and symbol are separate names: "zap" is
        // drawn with the symbol "bolt", while the identifier "bolt" is drawn with "hexagon".
        static const Entry entries[] = {
            {"folder", "folder", "collection.icon.folder", "Folder"},
            {"star", "star", "collection.icon.star", "Star"},
            {"flag", "flag", "collection.icon.flag", "Flag"},
            {"bookmark", "bookmark", "collection.icon.bookmark", "Bookmark"},
            {"heart", "heart", "collection.icon.heart", "Heart"},
            {"zap", "bolt", "collection.icon.zap", "Lightning"},
            {"target", "target", "collection.icon.target", "Target"},
            {"award", "rosette", "collection.icon.award", "Award"},
            {"briefcase", "briefcase", "collection.icon.briefcase", "Briefcase"},
            {"calendar", "calendar", "collection.icon.calendar", "Calendar"},
            {"clock", "clock", "collection.icon.clock", "Clock"},
            {"filter", "line.3.horizontal.decrease.circle", "collection.icon.filter", "Filter"},
            {"list", "list.bullet", "collection.icon.list", "List"},
            {"checkcircle", "checkmark.circle", "collection.icon.check", "Tick"},
            {"circledot", "smallcircle.filled.circle", "collection.icon.circleDot", "Dot"},
            {"inbox", "tray", "collection.icon.inbox", "Inbox"},
            {"archive", "archivebox", "collection.icon.archive", "Archive"},
            {"sparkles", "sparkles", "collection.icon.sparkles", "Sparkles"},
            {"flame", "flame", "collection.icon.flame", "Flame"},
            {"bolt", "hexagon", "collection.icon.bolt", "Bolt"},
            {"tag", "tag", "collection.icon.tag", "Tag"},
            {"bell", "bell", "collection.icon.bell", "Bell"},
            {"book", "book", "collection.icon.book", "Book"},
            {"home", "house", "collection.icon.home", "Home"},
            {"sun", "sun.max", "collection.icon.sun", "Sun"},
        };
        std::vector<CollectionIcon> result;
        for (const Entry& entry : entries)
            result.push_back({QString::fromUtf8(entry.lucide), QString::fromUtf8(entry.symbol),
                              uiText(entry.key, entry.english)});
        return result;
    }();
    return table;
}

std::optional<CollectionIcon> CollectionIcon::named(const std::optional<QString>& id) {
    // "Star" is looked up as "star". Only an absent identifier takes the default; one that is
    // present but unknown finds no entry and returns none.
    const QString wanted = id ? id->toLower() : defaultLucide;
    for (const CollectionIcon& icon : all())
        if (icon.lucide == wanted)
            return icon;
    return std::nullopt;
}

Glyph CollectionIcon::glyph(const std::optional<QString>& id) {
    if (const auto icon = named(id))
        return Glyph::system(icon->sfSymbol);
    // The default is an identifier but is passed as a symbol name. That works because the "folder"
    // entry uses the same word for both; a default such as "home", whose symbol is "house", would
    // need its entry looked up.
    return Glyph::system(defaultLucide);
}

} // namespace vorlenk
