/*
 * Prepares a catalogue once for repeated substring searches. The constructor fills one folded text
 * block, the offsets into it and the hits in step, so a record's position leads to all three. A
 * search folds the query with `needle`, scans for positions with `matching`, and turns positions
 * into copied hits with `hits`; `results` runs the three in turn.
 */
#include "VorlenkCore/Lists/Find/QuickFindIndex.h"

#include "VorlenkCore/Lists/Find/QuickFindCandidates.h"
#include "VorlenkCore/Lists/Find/QuickFindFolding.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vorlenk {

QuickFindIndex::QuickFindIndex(const QuickFindCatalogue& catalogue) {
    // The leading zero lets each record's first text begin where the previous record ended, so n
    // records leave 2n + 1 offsets.
    starts_.push_back(0);
    QuickFind::forEachCandidate(catalogue,
                                [this](QStringView first, QStringView second, const auto& makeHit) {
                                    QuickFindFolding::appendFolded(folded_, first);
                                    starts_.push_back(folded_.size());
                                    QuickFindFolding::appendFolded(folded_, second);
                                    // Pushed even when the second text is empty, which keeps the
                                    // step at two offsets a record: "Buy" with "Milk" first in the
                                    // catalogue gives 0, 3, 7.
                                    starts_.push_back(folded_.size());
                                    hits_.push_back(makeHit());
                                });
    // Positions are quint32, so a larger count could not be addressed by `matching`.
    if (hits_.size() > std::numeric_limits<quint32>::max())
        throw std::length_error("quick find catalogue too large");
}

std::optional<QString> QuickFindIndex::needle(QStringView query) {
    if (query.trimmed().isEmpty())
        return std::nullopt;
    return QuickFindFolding::folded(query);
}

namespace {

// Whether [from, to) holds the needle: a scan for its first letter, then a comparison of the rest. The
// texts are short, so this beats a general substring search, whose set-up costs more than the scan.
bool holdsIn(const char16_t* from, const char16_t* to, QStringView needle) {
    const qsizetype n = needle.size();
    // Must come before `last` is formed, since `to - n` would fall before `from`. The needle must
    // not be empty, as its first letter is read below.
    if (to - from < n)
        return false;
    const char16_t* wanted = needle.utf16();
    const char16_t first = wanted[0];
    const char16_t* last = to - n;
    for (const char16_t* at = from; at <= last; ++at) {
        if (*at == first && std::equal(wanted + 1, wanted + n, at + 1))
            return true;
    }
    return false;
}

} // namespace

bool QuickFindIndex::holds(quint32 position, QStringView needle) const {
    const qsizetype* at = starts_.data() + 2 * size_t(position);
    const auto* text = reinterpret_cast<const char16_t*>(folded_.constData());
    // The two texts are searched apart, so "ab" followed by "cd" does not hold "bc".
    return holdsIn(text + at[0], text + at[1], needle) || holdsIn(text + at[1], text + at[2], needle);
}

QuickFindIndex::Positions QuickFindIndex::matching(QStringView needle) const {
    Positions result;
    const auto count = quint32(hits_.size());
    for (quint32 position = 0; position < count; ++position) {
        if (holds(position, needle))
            result.push_back(position);
    }
    return result;
}

QuickFindIndex::Positions QuickFindIndex::matching(QStringView needle, const Positions& among) const {
    Positions result;
    for (const quint32 position : among) {
        if (holds(position, needle))
            result.push_back(position);
    }
    return result;
}

std::vector<QuickFindHit> QuickFindIndex::hits(const Positions& positions) const {
    std::vector<QuickFindHit> result;
    result.reserve(positions.size());
    for (const quint32 position : positions)
        result.push_back(hits_[position]);
    return result;
}

std::vector<QuickFindHit> QuickFindIndex::results(QStringView query) const {
    const std::optional<QString> folded = needle(query);
    return folded ? hits(matching(*folded)) : std::vector<QuickFindHit>{};
}

} // namespace vorlenk
