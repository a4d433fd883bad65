#include "VorlenkUI/Model/LineMarks.h"

#include "Platform/Concurrency/ReleaseInBackground.h"

#include <utility>

namespace vorlenk {

void LineMarks::take(const KeyedRows& rows, std::vector<char> marks) {
    marks_ = std::move(marks);
    // A long list's former places are freed on a worker: they would be freed between the change and its
    // frame.
    constexpr qsizetype freedHere = 1000;
    if (positions_.size() >= freedHere)
        releaseInBackground(std::exchange(positions_, {}));
    positions_.clear();
    const std::vector<KeyedRows::Line>& lines = rows.lines();
    positions_.reserve(qsizetype(lines.size()));
    for (size_t at = 0; at < lines.size(); ++at)
        positions_.insert(lines[at].id, int(at));
}

void LineMarks::extend(const KeyedRows& rows, const std::vector<char>& marks) {
    const size_t from = marks_.size();
    marks_.insert(marks_.end(), marks.begin(), marks.end());
    const std::vector<KeyedRows::Line>& lines = rows.lines();
    for (size_t at = from; at < lines.size(); ++at)
        positions_.insert(lines[at].id, int(at));
}

void LineMarks::show(KeyedRows& rows, const QSet<QString>& selected) {
    const std::vector<KeyedRows::Line>& lines = rows.lines();
    // The mark each line takes, found by the selected ids where they are fewer than the lines, else by one
    // walk of the lines: a long selection made, cleared or restored costs one look-up a line at most.
    std::vector<char> next(lines.size(), 0);
    if (selected.size() < qsizetype(lines.size())) {
        for (const QString& id : selected)
            if (const int at = positions_.value(id, -1); at >= 0)
                next[size_t(at)] = 1;
    } else {
        for (size_t at = 0; at < lines.size(); ++at)
            next[at] = selected.contains(lines[at].id) ? 1 : 0;
    }
    std::vector<int> marked;
    std::vector<int> unmarked;
    for (size_t at = 0; at < next.size(); ++at)
        if (at >= marks_.size() || next[at] != marks_[at])
            (next[at] ? marked : unmarked).push_back(int(at));
    const QString key = QStringLiteral("selected");
    rows.setValue(marked, key, true);
    rows.setValue(unmarked, key, false);
    marks_ = std::move(next);
}

} // namespace vorlenk
