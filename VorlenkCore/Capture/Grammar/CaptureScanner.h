#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureClaim.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace vorlenk {

// The working state of one capture parse: the line's UTF-16 units, which of them a rule has
// consumed, and the claims in the order they were made. Every position is an index into units.
struct CaptureScanner {
    // A maximal stretch of consecutive unclaimed units.
    struct Run {
        qsizetype start = 0;
        QStringView units;
    };
    // A maximal stretch of a run's units that are not capture white space.
    struct Word {
        QString text;
        qsizetype start = 0;
        qsizetype end = 0;
    };

    QString units;
    std::vector<bool> claimed;
    std::vector<CaptureClaim> claims;

    explicit CaptureScanner(QString line);

    qsizetype size() const { return units.size(); }
    char16_t unit(qsizetype position) const { return units.at(position).unicode(); }

    // Rules check the flag of their token's first unit and end tokens before claimed units, so
    // a unit is never claimed twice.
    void claim(CaptureClaim::Kind kind, qsizetype from, qsizetype to);

    // The first token end at or after the position, or the end of the line.
    qsizetype tokenEnd(qsizetype from) const;
    // The units between two positions as text (lone surrogates become U+FFFD).
    QString decoded(qsizetype from, qsizetype to) const;

    std::vector<Run> runs() const;
    static std::vector<Word> words(const Run& run);

    // The unclaimed units, white space collapsed to single spaces and trimmed.
    QString remainder() const;
};

} // namespace vorlenk
