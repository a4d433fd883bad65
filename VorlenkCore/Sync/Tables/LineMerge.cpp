#include "VorlenkCore/Sync/Tables/LineMerge.h"

#include <vector>

namespace vorlenk {

namespace {

// Lines compared at most: a table of this many cells is still small.
constexpr qsizetype cellLimit = 2'000'000;

// For each line of `base`, the line of `other` a longest common subsequence pairs it with, or -1.
std::optional<std::vector<qsizetype>> pairing(const QStringList& base, const QStringList& other) {
    const qsizetype n = base.size();
    const qsizetype m = other.size();
    std::vector<qsizetype> paired(size_t(n), -1);
    // Common ends pair at once, so only the changed middle is compared.
    qsizetype head = 0;
    while (head < n && head < m && base[head] == other[head]) {
        paired[size_t(head)] = head;
        ++head;
    }
    qsizetype tail = 0;
    while (tail < n - head && tail < m - head && base[n - 1 - tail] == other[m - 1 - tail]) {
        paired[size_t(n - 1 - tail)] = m - 1 - tail;
        ++tail;
    }
    const qsizetype rows = n - head - tail;
    const qsizetype columns = m - head - tail;
    if (rows == 0 || columns == 0)
        return paired;
    if ((rows + 1) * (columns + 1) > cellLimit)
        return std::nullopt;
    // lengths[i][j]: the longest common run of base[head + i ..] and other[head + j ..] of the middle.
    const qsizetype width = columns + 1;
    std::vector<qint32> lengths(size_t((rows + 1) * width), 0);
    for (qsizetype i = rows - 1; i >= 0; --i) {
        for (qsizetype j = columns - 1; j >= 0; --j) {
            const qsizetype at = i * width + j;
            lengths[size_t(at)] = base[head + i] == other[head + j]
                                      ? lengths[size_t(at + width + 1)] + 1
                                      : std::max(lengths[size_t(at + width)], lengths[size_t(at + 1)]);
        }
    }
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < rows && j < columns) {
        if (base[head + i] == other[head + j]) {
            paired[size_t(head + i)] = head + j;
            ++i;
            ++j;
        } else if (lengths[size_t((i + 1) * width + j)] >= lengths[size_t(i * width + j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    return paired;
}

// What one side did to a run of base lines: base[from, to) became `lines`.
struct Hunk {
    qsizetype from = 0;
    qsizetype to = 0;
    QStringList lines;
};

// The runs of base lines the other text changed, in base order, from the pairing of their lines.
std::vector<Hunk> hunks(const QStringList& base, const QStringList& other,
                        const std::vector<qsizetype>& pairs) {
    std::vector<Hunk> changed;
    const qsizetype n = base.size();
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < other.size()) {
        if (i < n && pairs[size_t(i)] == j) {
            ++i;
            ++j;
            continue;
        }
        const qsizetype from = i;
        while (i < n && pairs[size_t(i)] < 0)
            ++i;
        const qsizetype end = i < n ? pairs[size_t(i)] : other.size();
        changed.push_back({from, i, other.mid(j, end - j)});
        j = end;
    }
    return changed;
}

bool overlap(qsizetype from, qsizetype to, const Hunk& hunk) {
    // Two additions at one place meet as well.
    return (from < hunk.to && hunk.from < to) || (from == to && hunk.from == hunk.to && from == hunk.from);
}

// base[from, to) with the side's hunks of that run applied.
QStringList applied(const QStringList& base, qsizetype from, qsizetype to,
                    const std::vector<const Hunk*>& side) {
    QStringList lines;
    qsizetype at = from;
    for (const Hunk* hunk : side) {
        lines << base.mid(at, hunk->from - at) << hunk->lines;
        at = hunk->to;
    }
    lines << base.mid(at, to - at);
    return lines;
}

} // namespace

std::optional<LineMerge::Outcome> LineMerge::merge(const QString& base, const QString& mine,
                                                   const QString& theirs) {
    const QStringList was = base.split(QLatin1Char('\n'));
    const QStringList ours = mine.split(QLatin1Char('\n'));
    const QStringList server = theirs.split(QLatin1Char('\n'));
    const auto toMine = pairing(was, ours);
    const auto toTheirs = pairing(was, server);
    if (!toMine || !toTheirs)
        return std::nullopt;
    const std::vector<Hunk> mineHunks = hunks(was, ours, *toMine);
    const std::vector<Hunk> theirHunks = hunks(was, server, *toTheirs);

    QStringList merged;
    QStringList replaced;
    qsizetype at = 0;
    size_t a = 0;
    size_t b = 0;
    while (a < mineHunks.size() || b < theirHunks.size()) {
        // The next run of base lines that hunks of either side change, grown while hunks meet it.
        const bool mineFirst =
            b >= theirHunks.size() || (a < mineHunks.size() && mineHunks[a].from <= theirHunks[b].from);
        const Hunk& first = mineFirst ? mineHunks[a] : theirHunks[b];
        qsizetype from = first.from;
        qsizetype to = first.to;
        std::vector<const Hunk*> mineRun;
        std::vector<const Hunk*> theirRun;
        for (bool grew = true; grew;) {
            grew = false;
            if (a < mineHunks.size() &&
                (mineRun.empty() && theirRun.empty() ? &mineHunks[a] == &first
                                                     : overlap(from, to, mineHunks[a]))) {
                to = std::max(to, mineHunks[a].to);
                mineRun.push_back(&mineHunks[a++]);
                grew = true;
            }
            if (b < theirHunks.size() &&
                (mineRun.empty() && theirRun.empty() ? &theirHunks[b] == &first
                                                     : overlap(from, to, theirHunks[b]))) {
                to = std::max(to, theirHunks[b].to);
                theirRun.push_back(&theirHunks[b++]);
                grew = true;
            }
        }
        merged << was.mid(at, from - at);
        const QStringList mineLines = applied(was, from, to, mineRun);
        const QStringList theirLines = applied(was, from, to, theirRun);
        if (theirRun.empty() || mineLines == theirLines) {
            merged << mineLines;
        } else if (mineRun.empty()) {
            merged << theirLines;
        } else if (from == to) {
            // Both added lines at one place: both additions stand.
            merged << theirLines << mineLines;
        } else {
            merged << mineLines;
            if (!theirLines.isEmpty())
                replaced << theirLines.join(QLatin1Char('\n'));
        }
        at = to;
    }
    merged << was.mid(at);
    return Outcome{merged.join(QLatin1Char('\n')), replaced};
}

} // namespace vorlenk
