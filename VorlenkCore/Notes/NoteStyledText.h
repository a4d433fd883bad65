#pragma once

#include "VorlenkCore/Notes/NoteInline.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace vorlenk {

// A note inline as a view shows it: the text with runs of presentation intents and links. Only web,
// mail and phone links (http, https, mailto, tel) become clickable; any other link leaves its text styled
// but inert.
struct NoteStyledText {
    // Presentation intent bits, as text renderers know them.
    enum Intent : int { emphasis = 1, strongEmphasis = 2, code = 4, strikethrough = 32 };

    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        int intents = 0;
        std::optional<QUrl> link;
        bool operator==(const Run&) const = default;
    };

    QString text;
    // Maximal runs that carry an intent or a link, in text order.
    std::vector<Run> runs;

    // Spans in order, each replacing what an earlier one set over its characters; spans that do not fit
    // the text or split a character are skipped.
    static NoteStyledText from(const NoteInline& content);
    static bool isAllowedLink(const QUrl& url);
    static int intentsOf(NoteStyle style);

    bool operator==(const NoteStyledText&) const = default;
};

// Cuts a long inline into pieces of at most `size` user-perceived characters, breaking at a space where
// one falls inside the piece; lines are cut apart and blank lines dropped. An inline that fits is
// returned whole. Spans are carried over to the pieces they touch.
std::vector<NoteInline> notePieces(const NoteInline& content, qint64 size);
// The part of the inline between two UTF-16 positions, its spans clipped and shifted.
NoteInline noteSlice(const NoteInline& content, qsizetype from, qsizetype to);

} // namespace vorlenk
