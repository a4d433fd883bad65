#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// The three-way merge of a text by line, for notes two computers changed: `base` is the text both last
// had from the server, `mine` this computer's, `theirs` the server's current one. A run of lines only one
// side changed takes that side's lines; lines both added at one place are all kept, the server's first; a
// run both changed differently takes this computer's lines, the one that sends them.
struct LineMerge {
    struct Outcome {
        QString merged;
        // The server's lines of every run both sides changed differently, each run as one text; none it
        // only deleted.
        QStringList replaced;
        bool operator==(const Outcome&) const = default;
    };

    // None when the texts hold too many lines to be compared line by line.
    static std::optional<Outcome> merge(const QString& base, const QString& mine, const QString& theirs);
};

} // namespace vorlenk
