#pragma once

#include <QSet>
#include <QString>
#include <vector>

namespace vorlenk {

// Keeps the first frame of a long list short: the first time a list is shown its lines are cut to the
// leading ones, and once that frame has been drawn the list is released in full. A list that was
// shown before, or that is short, is never cut. Keyed by the list's identity text.
class FirstFrameGate {
public:
    static constexpr qsizetype firstFrameLines = 80;

    // The lines to show now: the first `firstFrameLines` of a long list not shown yet, else all.
    template <class Line> std::vector<Line> cut(std::vector<Line> lines, const QString& key) {
        if (shown_.contains(key) || qsizetype(lines.size()) <= firstFrameLines)
            return lines;
        cut_.insert(key);
        lines.resize(size_t(firstFrameLines));
        return lines;
    }
    // The frame for `key` has been drawn: marks it shown and answers whether that frame was cut.
    bool settle(const QString& key) {
        shown_.insert(key);
        return cut_.remove(key);
    }
    bool wasShown(const QString& key) const { return shown_.contains(key); }

private:
    QSet<QString> shown_;
    QSet<QString> cut_;
};

} // namespace vorlenk
