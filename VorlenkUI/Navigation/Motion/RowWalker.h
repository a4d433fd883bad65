#pragma once

#include <QList>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vorlenk {

// Where the keyboard moves a selection in an ordered list of rows: a step from the selection, the first
// and last rows, and the row to select once the selected rows leave. Never wraps around.
class RowWalker {
public:
    // Up (negative) from the topmost selected row, down (positive) from the bottommost; with nothing
    // selected, up lands on the last row and down on the first. None when the step leaves the list or is 0.
    template <class Id>
    static std::optional<Id> step(qsizetype offset, const QSet<Id>& selection, const QList<Id>& rows) {
        if (offset == 0 || rows.isEmpty())
            return std::nullopt;
        std::optional<qsizetype> anchor;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!selection.contains(rows.at(i)))
                continue;
            if (!anchor || (offset > 0 && i > *anchor))
                anchor = i;
        }
        if (!anchor)
            return offset < 0 ? rows.last() : rows.first();
        const qsizetype target = *anchor + offset;
        if (target < 0 || target >= rows.size())
            return std::nullopt;
        return rows.at(target);
    }

    // A step of any length that stops at the first or last row instead of leaving the list (Page Up and
    // Page Down); to the first row for a step of 0 and the last for any other with `toEnd`.
    template <class Id>
    static std::optional<Id> land(qsizetype offset, bool toEnd, const QSet<Id>& selection,
                                  const QList<Id>& rows) {
        if (toEnd)
            return offset == 0 ? first(rows) : last(rows);
        if (offset == 0 || rows.isEmpty())
            return std::nullopt;
        const std::optional<qsizetype> from = edge(offset, selection, rows);
        if (!from)
            return offset < 0 ? rows.last() : rows.first();
        return rows.at(std::clamp<qsizetype>(*from + offset, 0, rows.size() - 1));
    }

    // The rows from `anchor` to `cursor`, both included, in list order; empty when either is not listed.
    template <class Id> static QList<Id> between(const Id& anchor, const Id& cursor, const QList<Id>& rows) {
        const qsizetype a = rows.indexOf(anchor);
        const qsizetype c = rows.indexOf(cursor);
        if (a < 0 || c < 0)
            return {};
        return rows.mid(std::min(a, c), std::abs(a - c) + 1);
    }

    // The place of the topmost selected row (for a step up) or the bottommost (down); none when no
    // selected row is listed.
    template <class Id>
    static std::optional<qsizetype> edge(qsizetype offset, const QSet<Id>& selection, const QList<Id>& rows) {
        std::optional<qsizetype> found;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!selection.contains(rows.at(i)))
                continue;
            if (!found || offset > 0)
                found = i;
        }
        return found;
    }

    template <class Id> static std::optional<Id> first(const QList<Id>& rows) {
        return rows.isEmpty() ? std::nullopt : std::optional<Id>(rows.first());
    }
    template <class Id> static std::optional<Id> last(const QList<Id>& rows) {
        return rows.isEmpty() ? std::nullopt : std::optional<Id>(rows.last());
    }

    // The first unselected row below the selection, else the last unselected row above it; none when no
    // selected row is in the list.
    template <class Id> static std::optional<Id> successor(const QSet<Id>& selection, const QList<Id>& rows) {
        std::optional<qsizetype> firstSelected;
        std::optional<qsizetype> lastSelected;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!selection.contains(rows.at(i)))
                continue;
            if (!firstSelected)
                firstSelected = i;
            lastSelected = i;
        }
        if (!firstSelected)
            return std::nullopt;
        for (qsizetype i = *lastSelected + 1; i < rows.size(); ++i)
            if (!selection.contains(rows.at(i)))
                return rows.at(i);
        for (qsizetype i = *firstSelected - 1; i >= 0; --i)
            if (!selection.contains(rows.at(i)))
                return rows.at(i);
        return std::nullopt;
    }
};

} // namespace vorlenk
