#pragma once

#include <QString>
#include <QStringView>

// How quick find compares texts: both sides lower-cased by the locale-independent mapping, then put in
// canonical composition, so precomposed and combining forms of one letter compare equal. Most names are
// Latin-1, which holds no combining marks and lowers within itself, so they fold one character at a time.
namespace vorlenk::QuickFindFolding {

QString folded(QStringView text);

// Appends the folded form of `text` to `out`.
void appendFolded(QString& out, QStringView text);

inline bool isLatin1(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x100)
            return false;
    }
    return true;
}

// A-Z and À-Þ (but ×) move down by 32; every other Latin-1 character is its own lower case.
inline char16_t latin1Lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 32) : c;
}

// The Latin-1 letter that lowers to `c`, or `c` itself.
inline char16_t upperOfLatin1Lower(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? char16_t(c - 32) : c;
}

} // namespace vorlenk::QuickFindFolding
