/*
 * Recognises entities, autolinks and inline HTML at a given position of a text. Each look-up walks
 * forward with its own index and gives up at the first character that does not fit, leaving the
 * position to the caller. html picks a branch by what follows "<": tags go to the two tag walkers,
 * and the other forms go to closedBy. The closer searches remember results between calls, which is
 * why html is not const while the other look-ups are.
 */
#include "VorlenkCore/Notes/NoteInlineScanner.h"

#include <QHash>

namespace vorlenk {

namespace {

// ASCII only, unlike QChar::isLetter, so an accented letter cannot start a tag, scheme or entity
// name.
bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isAlphanumeric(QChar c) {
    return isLetter(c) || isDigit(c);
}
bool isHexDigit(QChar c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// ASCII white space, vertical tab included; nothing beyond ASCII.
bool isSpace(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
        return true;
    default:
        return false;
    }
}
bool isSchemeCharacter(QChar c) {
    return isAlphanumeric(c) || c == u'+' || c == u'.' || c == u'-';
}
bool isEmailLocalCharacter(QChar c) {
    return isAlphanumeric(c) || QStringView(u".!#$%&'*+/=?^_`{|}~-").contains(c);
}
bool isLabelCharacter(QChar c) {
    return isAlphanumeric(c) || c == u'-';
}
bool isAttributeNameStart(QChar c) {
    return isLetter(c) || c == u'_' || c == u':';
}
bool isAttributeNameCharacter(QChar c) {
    return isAlphanumeric(c) || c == u'_' || c == u'.' || c == u':' || c == u'-';
}
bool isUnquotedValueCharacter(QChar c) {
    return !isSpace(c) && !QStringView(u"\"'=<>`").contains(c);
}

// Built on the first call and shared by all scanners. Keys are case-sensitive, so "AMP" is not
// found.
const QHash<QString, QString>& namedEntities() {
    static const QHash<QString, QString> entities{
        {"amp", "&"},        {"lt", "<"},          {"gt", ">"},         {"quot", "\""},
        {"apos", "'"},       {"nbsp", "\u00a0"},   {"copy", "\u00a9"},  {"reg", "\u00ae"},
        {"trade", "\u2122"}, {"hellip", "\u2026"}, {"mdash", "\u2014"}, {"ndash", "\u2013"},
        {"laquo", "\u00ab"}, {"raquo", "\u00bb"},  {"euro", "\u20ac"},
    };
    return entities;
}

} // namespace

// If a search from 10 found the marker at 40, a start of 25 gets 40 again and a start of 41
// searches anew. A result of -1 holds for every later start. This relies on the same text being
// passed each time, as closedBy does with text_.
qsizetype NoteInlineScanner::CloserSearch::next(QStringView text, qsizetype start) {
    // No occurrence lies between the last search's start and what it found, so that answer still holds.
    if (from >= 0 && start >= from && (found < 0 || found >= start))
        return found;
    from = start;
    found = text.indexOf(marker, start);
    return found;
}

std::optional<NoteInlineScanner::Match> NoteInlineScanner::entity(qsizetype at) const {
    const QStringView t = text_;
    const qsizetype n = t.size();
    if (at >= n || t[at] != u'&')
        return std::nullopt;
    qsizetype i = at + 1;
    if (i < n && t[i] == u'#') {
        ++i;
        const bool hex = i < n && (t[i] == u'x' || t[i] == u'X');
        if (hex)
            ++i;
        const qsizetype start = i;
        // The cap keeps the number well within a uint. A longer run of digits stops at the cap,
        // and the next digit then fails the semicolon test.
        const qsizetype most = hex ? 6 : 7;
        while (i < n && i - start < most && (hex ? isHexDigit(t[i]) : isDigit(t[i])))
            ++i;
        if (i == start || i >= n || t[i] != u';')
            return std::nullopt;
        const uint code = t.sliced(start, i - start).toUInt(nullptr, hex ? 16 : 10);
        // The length covers the ampersand through the semicolon: "&#x41;" spans 6 characters and
        // decodes to "A".
        const qsizetype length = i + 1 - at;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return Match{length, QString(QChar::ReplacementCharacter)};
        const char32_t character = code;
        return Match{length, QString::fromUcs4(&character, 1)};
    }
    if (i >= n || !isLetter(t[i]))
        return std::nullopt;
    const qsizetype start = i++;
    // The first letter is already counted, so the loop lets a name grow to 32 characters; the test
    // below asks for at least 2.
    while (i < n && i - start <= 31 && isAlphanumeric(t[i]))
        ++i;
    if (i - start < 2 || i >= n || t[i] != u';')
        return std::nullopt;
    const auto& named = namedEntities();
    const auto found = named.constFind(t.sliced(start, i - start).toString());
    if (found == named.cend())
        return std::nullopt;
    return Match{i + 1 - at, *found};
}

std::optional<NoteInlineScanner::Match> NoteInlineScanner::uriAutolink(qsizetype at) const {
    const QStringView t = text_;
    const qsizetype n = t.size();
    if (at + 1 >= n || t[at] != u'<' || !isLetter(t[at + 1]))
        return std::nullopt;
    qsizetype i = at + 2;
    while (i < n && isSchemeCharacter(t[i]))
        ++i;
    // Counts the characters between "<" and ":", so "<a:b>" has a scheme of length 1 and is
    // refused.
    const qsizetype schemeLength = i - (at + 1);
    if (schemeLength < 2 || schemeLength > 32 || i >= n || t[i] != u':')
        return std::nullopt;
    ++i;
    while (i < n && t[i] != u'<' && t[i] != u'>' && t[i].unicode() > 0x20)
        ++i;
    if (i >= n || t[i] != u'>')
        return std::nullopt;
    // The length includes both angle brackets and the text leaves them out: "<ab:c>" gives length
    // 6 and "ab:c".
    return Match{i + 1 - at, t.sliced(at + 1, i - at - 1).toString()};
}

std::optional<NoteInlineScanner::Match> NoteInlineScanner::emailAutolink(qsizetype at) const {
    const QStringView t = text_;
    const qsizetype n = t.size();
    if (at >= n || t[at] != u'<')
        return std::nullopt;
    qsizetype i = at + 1;
    while (i < n && isEmailLocalCharacter(t[i]))
        ++i;
    if (i == at + 1 || i >= n || t[i] != u'@')
        return std::nullopt;
    ++i;
    // A label must take its whole run of letters, digits and hyphens: only "." or ">" may follow it.
    for (;;) {
        const qsizetype start = i;
        while (i < n && isLabelCharacter(t[i]))
            ++i;
        const qsizetype length = i - start;
        // The zero-length test has to come first, because start may equal the text size and must
        // not be read then. It also refuses a domain that ends in a dot, since the label after the
        // dot is empty.
        if (length == 0 || length > 63 || t[start] == u'-' || t[i - 1] == u'-')
            return std::nullopt;
        if (i < n && t[i] == u'.') {
            ++i;
            continue;
        }
        break;
    }
    if (i >= n || t[i] != u'>')
        return std::nullopt;
    return Match{i + 1 - at, t.sliced(at + 1, i - at - 1).toString()};
}

// Attribute by attribute; every choice is decided by the next character, so nothing is read twice.
qsizetype NoteInlineScanner::openTagEnd(qsizetype at) const {
    const QStringView t = text_;
    const qsizetype n = t.size();
    qsizetype i = at + 1;
    if (i >= n || !isLetter(t[i]))
        return -1;
    ++i;
    while (i < n && (isAlphanumeric(t[i]) || t[i] == u'-'))
        ++i;
    for (;;) {
        // j looks ahead while i stays at the end of the part accepted so far. If no attribute
        // follows, i is still before the white space, and the code after the loop skips it.
        qsizetype j = i;
        while (j < n && isSpace(t[j]))
            ++j;
        // j equal to i means no white space came before the next character. So in `<a b="1"c>` the
        // loop stops at "c", and the final test for ">" fails.
        if (j == i || j >= n || !isAttributeNameStart(t[j]))
            break;
        ++j;
        while (j < n && isAttributeNameCharacter(t[j]))
            ++j;
        i = j;
        qsizetype k = j;
        while (k < n && isSpace(t[k]))
            ++k;
        // A name without a value leaves i right after the name, not at k: in "<a b c>" the next
        // round needs that white space to accept "c".
        if (k >= n || t[k] != u'=')
            continue;
        ++k;
        while (k < n && isSpace(t[k]))
            ++k;
        if (k >= n)
            return -1;
        if (t[k] == u'\'' || t[k] == u'"') {
            // The search goes straight to the matching quote, so a quoted value may contain ">" or
            // the other quote character.
            const qsizetype close = t.indexOf(t[k], k + 1);
            if (close < 0)
                return -1;
            i = close + 1;
        } else if (isUnquotedValueCharacter(t[k])) {
            while (k < n && isUnquotedValueCharacter(t[k]))
                ++k;
            i = k;
        } else {
            // Reached when "=" is followed by a character that cannot begin a value, as in "<a
            // b=>".
            return -1;
        }
    }
    while (i < n && isSpace(t[i]))
        ++i;
    if (i < n && t[i] == u'/')
        ++i;
    return i < n && t[i] == u'>' ? i + 1 : -1;
}

// The caller has already seen "</", so reading starts two characters in. Only white space may
// follow the name; "</a b>" gives -1.
qsizetype NoteInlineScanner::closingTagEnd(qsizetype at) const {
    const QStringView t = text_;
    const qsizetype n = t.size();
    qsizetype i = at + 2;
    if (i >= n || !isLetter(t[i]))
        return -1;
    ++i;
    while (i < n && (isAlphanumeric(t[i]) || t[i] == u'-'))
        ++i;
    while (i < n && isSpace(t[i]))
        ++i;
    return i < n && t[i] == u'>' ? i + 1 : -1;
}

// contentStart lies past the opening marker, so the opener cannot lend characters to the closer:
// "<!-->" is not a complete comment.
std::optional<NoteInlineScanner::Match> NoteInlineScanner::closedBy(qsizetype at, qsizetype contentStart,
                                                                    CloserSearch& search) {
    const qsizetype found = search.next(text_, contentStart);
    if (found < 0)
        return std::nullopt;
    const qsizetype end = found + search.marker.size();
    return Match{end - at, text_.sliced(at, end - at).toString()};
}

std::optional<NoteInlineScanner::Match> NoteInlineScanner::html(qsizetype at) {
    const QStringView t = text_;
    const qsizetype n = t.size();
    if (at + 1 >= n || t[at] != u'<')
        return std::nullopt;
    const QStringView rest = t.sliced(at);
    qsizetype end = -1;
    if (isLetter(t[at + 1]))
        end = openTagEnd(at);
    else if (t[at + 1] == u'/')
        end = closingTagEnd(at);
    else if (rest.startsWith(u"<!--"))
        return closedBy(at, at + 4, commentEnd_);
    else if (t[at + 1] == u'?')
        return closedBy(at, at + 2, instructionEnd_);
    else if (rest.startsWith(u"<![CDATA["))
        return closedBy(at, at + 9, cdataEnd_);
    else if (at + 2 < n && t[at + 1] == u'!' && isLetter(t[at + 2]))
        return closedBy(at, at + 3, declarationEnd_);
    // Still -1 when a tag walker failed or no branch matched, as for "<3".
    if (end < 0)
        return std::nullopt;
    return Match{end - at, t.sliced(at, end - at).toString()};
}

} // namespace vorlenk
