#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// Recognises the inline constructs of note text that begin with "&" or "<": entities and numeric
// character references, URI and e-mail autolinks, and inline HTML (tags, comments, processing
// instructions, declarations, CDATA). Each look-up reads only as far as its construct reaches, and the
// searches for a closing marker remember what they found, so one pass over a text with any number of
// "&" and "<" stays linear in its length. The text must outlive the scanner.
class NoteInlineScanner {
public:
    // A construct found at a position: how many characters it spans, and its text (the decoded
    // character for an entity, the destination for an autolink, the whole construct for HTML).
    struct Match {
        qsizetype length = 0;
        QString text;
        bool operator==(const Match&) const = default;
    };

    explicit NoteInlineScanner(QStringView text) : text_(text) {}

    // "&name;", "&#digits;" or "&#xhex;" at `at`. A name not in the entity table is no match; a code point
    // that is zero, beyond Unicode or a surrogate decodes to U+FFFD.
    std::optional<Match> entity(qsizetype at) const;
    // "<scheme:rest>" at `at`: a scheme of 2 to 32 characters, the rest without "<", ">", controls or spaces.
    std::optional<Match> uriAutolink(qsizetype at) const;
    // "<local@domain>" at `at`, with domain labels of 1 to 63 letters, digits and inner hyphens.
    std::optional<Match> emailAutolink(qsizetype at) const;
    // An inline HTML construct at `at`.
    std::optional<Match> html(qsizetype at);

private:
    // The first occurrence of a marker at or after a position; a later search that starts before the
    // remembered occurrence reuses it instead of reading the text again.
    struct CloserSearch {
        QStringView marker;
        qsizetype from = -1;
        qsizetype found = -1;
        qsizetype next(QStringView text, qsizetype start);
    };

    qsizetype openTagEnd(qsizetype at) const;
    qsizetype closingTagEnd(qsizetype at) const;
    std::optional<Match> closedBy(qsizetype at, qsizetype contentStart, CloserSearch& search);

    QStringView text_;
    CloserSearch commentEnd_{u"-->"};
    CloserSearch instructionEnd_{u"?>"};
    CloserSearch declarationEnd_{u">"};
    CloserSearch cdataEnd_{u"]]>"};
};

} // namespace vorlenk
