#pragma once

#include "Platform/Util/IdText.h"

#include <QHash>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The id of every row of the task table by its rowid. The table hands out rowids one past the highest, so
// they run nearly without gaps: the ids of one run of rowids are kept in a plain array by their distance
// from its first, about half of what a hash table takes per row, and only the rowids far outside the run
// (set by hand, or left apart by many deletes) go to a hash table beside it. The ids share their text
// with whatever they were given from.
class TaskIdsByRowid {
public:
    using Entry = std::pair<qint64, IdText>;

    TaskIdsByRowid() = default;
    // The map of the rows read in parts, each rowid once, in any order; the parts are used up.
    static TaskIdsByRowid of(std::vector<std::vector<Entry>>&& parts);

    // The id at the rowid, null when none is held.
    const IdText* find(qint64 rowid) const;
    // Takes the id at the rowid out, none when none was held.
    std::optional<IdText> take(qint64 rowid);
    // Holds `id` at the rowid, in place of any id held there.
    void insert(qint64 rowid, IdText id);
    void clear() { *this = {}; }

    qsizetype size() const { return size_; }
    // The rowids held in the array and in the table beside it, for a test of where they went.
    qsizetype inRun() const { return size_ - qsizetype(outside_.size()); }
    qsizetype outsideRun() const { return outside_.size(); }
    // The bytes held for the run: the slots reserved, with the gaps in it.
    std::size_t runBytes() const { return run_.capacity() * sizeof(IdText) + held_.capacity() / 8; }

private:
    // The slot of the rowid in the run, none when the run does not reach it.
    std::optional<std::size_t> slot(qint64 rowid) const;
    // Stretches the run up to the rowid, taking over the ids beside it that it now reaches.
    void stretchTo(qint64 rowid);

    qint64 first_ = 0;
    std::vector<IdText> run_;
    // Which slots of the run hold an id: a rowid may hold any text, even none.
    std::vector<bool> held_;
    QHash<qint64, IdText> outside_;
    qsizetype size_ = 0;
};

} // namespace vorlenk
