/*
 * Merges one record's columns three ways and reports what the send would replace. merge starts
 * from this computer's row and takes the server's value for fields or groups left unchanged here,
 * with notes handed to LineMerge. keepReplaced then runs on that outcome with the same server row
 * and writes the replaced title and notes into the merged notes through KeptText. changedSince
 * uses the same value comparison to tell whether a row differs from its base.
 */
#include "VorlenkCore/Sync/Tables/RowMerge.h"

#include "VorlenkCore/Sync/Tables/KeptText.h"
#include "VorlenkCore/Sync/Tables/LineMerge.h"
#include "VorlenkCore/Sync/Tables/SyncBase.h"

#include <array>

namespace vorlenk {

namespace {

using Columns = std::vector<RowValues::Column>;

// Fields that merge as one, by column name, whichever record has them.
const std::array<QStringList, 4>& fieldGroups() {
    // Merged column by column, a record could end up with one side's isTrashed and the other's
    // trashedAt. A change to one member counts as a change to the whole group, so the winner's
    // values stay together.
    static const std::array<QStringList, 4> groups{
        QStringList{QStringLiteral("isCompleted"), QStringLiteral("completion"),
                    QStringLiteral("completedAt"), QStringLiteral("isLogged"),
                    QStringLiteral("loggedAreaName"), QStringLiteral("loggedProjectName"),
                    QStringLiteral("loggedParentTitle")},
        QStringList{QStringLiteral("isTrashed"), QStringLiteral("trashedAt"),
                    QStringLiteral("trashedBatchId")},
        QStringList{QStringLiteral("isInInbox"), QStringLiteral("isInToday"), QStringLiteral("isAnytime"),
                    QStringLiteral("isInSomedayMaybe"), QStringLiteral("isWaitingFor"),
                    QStringLiteral("isDelegated"), QStringLiteral("isSomedayMaybe"),
                    QStringLiteral("startDate")},
        QStringList{QStringLiteral("areaId"), QStringLiteral("projectId")},
    };
    return groups;
}

QStringList groupOf(const QString& column) {
    for (const QStringList& group : fieldGroups()) {
        if (group.contains(column, Qt::CaseInsensitive))
            return group;
    }
    return {column};
}

// Equal as stored; a number kept as an integer equals the same number kept as a real.
bool same(const DatabaseValue& a, const DatabaseValue& b) {
    if (a == b)
        return true;
    const qint64* ai = a.integer();
    const qint64* bi = b.integer();
    const double* ar = a.real();
    const double* br = b.real();
    if (ai && br)
        return double(*ai) == *br;
    if (ar && bi)
        return *ar == double(*bi);
    return false;
}

const DatabaseValue* find(const Columns& columns, const QString& name) {
    for (const auto& [column, value] : columns) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

DatabaseValue* find(Columns& columns, const QString& name) {
    return const_cast<DatabaseValue*>(find(static_cast<const Columns&>(columns), name));
}

RowValues valuesOf(const Columns& columns) {
    RowValues values;
    for (const auto& [name, value] : columns)
        values.set(name, value);
    return values;
}

std::optional<QString> textOf(const DatabaseValue* value) {
    if (!value || !value->text())
        return std::nullopt;
    return *value->text();
}

} // namespace

RowMerge::Outcome RowMerge::merge(const RowValues& base, const RowValues& mine, const RowValues& theirs) {
    // The columns are those of this computer's row: one that just the server has is not added. A
    // field that keeps this computer's value needs no write, since it is already here.
    Columns merged = mine.columns();
    const Columns& was = base.columns();
    const Columns& server = theirs.columns();
    QStringList conflicted;
    QStringList replacedNotes;
    QStringList done;
    for (const auto& [column, value] : mine.columns()) {
        if (done.contains(column, Qt::CaseInsensitive))
            continue;
        if (column.compare(QStringLiteral("createdAt"), Qt::CaseInsensitive) == 0) {
            done << column;
            if (const DatabaseValue* stamp = find(server, column))
                *find(merged, column) = *stamp;
            continue;
        }
        QStringList group;
        // Groups list columns of several records, so members this row lacks are dropped; the ones
        // left are in mine too, which is why ours is dereferenced below without a check.
        for (const QString& member : groupOf(column)) {
            if (find(merged, member))
                group << member;
        }
        done << group;
        bool mineChanged = false;
        bool theirsChanged = false;
        bool differ = false;
        for (const QString& member : group) {
            const DatabaseValue* before = find(was, member);
            const DatabaseValue* ours = find(mine.columns(), member);
            const DatabaseValue* their = find(server, member);
            // Without a base value (a field newer than the kept row) the change is taken to be ours.
            mineChanged = mineChanged || !before || !same(*ours, *before);
            theirsChanged = theirsChanged || (before && their && !same(*their, *before));
            differ = differ || (their && !same(*ours, *their));
        }
        // With a base title of A, mine still A and the server's B, the merge takes B.
        if (!mineChanged) {
            for (const QString& member : group) {
                if (const DatabaseValue* their = find(server, member))
                    *find(merged, member) = *their;
            }
            continue;
        }
        // From a base of A, mine C against the server's B is a conflict and C stays; B on both
        // sides, or C against an unchanged A, is none.
        if (!theirsChanged || !differ)
            continue;
        if (column.compare(QStringLiteral("notes"), Qt::CaseInsensitive) == 0) {
            const QString before = textOf(find(was, column)).value_or(QString());
            const QString ours = textOf(find(mine.columns(), column)).value_or(QString());
            const QString their = textOf(find(server, column)).value_or(QString());
            if (const auto byLine = LineMerge::merge(before, ours, their)) {
                // Missing notes were read as empty text above, so an equal result is not written
                // back; an emptied one is stored as a default value instead of an empty string.
                if (byLine->merged != ours)
                    *find(merged, column) =
                        byLine->merged.isEmpty() ? DatabaseValue() : DatabaseValue(byLine->merged);
                // A run the server only deleted leaves no lines to keep, so alone it makes no
                // conflict.
                if (!byLine->replaced.isEmpty()) {
                    conflicted << group;
                    replacedNotes << byLine->replaced;
                }
                continue;
            }
            // Too long to merge by line: this computer's notes stay whole, and the server's are
            // handed on whole for keepReplaced.
            if (!their.isEmpty())
                replacedNotes << their;
        }
        conflicted << group;
    }
    return {valuesOf(merged), conflicted, replacedNotes};
}

void RowMerge::keepReplaced(Outcome& outcome, const RowValues& theirs) {
    Columns merged = outcome.merged.columns();
    DatabaseValue* notes = find(merged, QStringLiteral("notes"));
    // A record without a notes column has nowhere to keep the text, so the outcome stays as
    // merged.
    if (!notes)
        return;
    std::optional<QString> kept = textOf(notes);
    bool changed = false;
    // Each addition builds on the last, so later texts are checked against those already added and
    // share the room with them.
    auto keep = [&](const QString& text) {
        if (auto next = KeptText::appended(kept, text)) {
            kept = std::move(next);
            changed = true;
        }
    };
    for (const QString& replaced : outcome.replacedNotes) {
        // appended looks for the whole worded block, so the bare text is looked for here: replaced
        // lines that still stand in the merged notes get no block.
        if (!replaced.trimmed().isEmpty() && !kept.value_or(QString()).contains(replaced))
            keep(KeptText::notesBlock(replaced));
    }
    for (const QString& title : {QStringLiteral("title"), QStringLiteral("name")}) {
        if (!outcome.conflicted.contains(title, Qt::CaseInsensitive))
            continue;
        const std::optional<QString> replaced = textOf(find(theirs.columns(), title));
        if (replaced && !replaced->trimmed().isEmpty())
            keep(KeptText::titleLine(*replaced));
    }
    if (!changed)
        return;
    *notes = kept ? DatabaseValue(*kept) : DatabaseValue();
    outcome.merged = valuesOf(merged);
}

bool RowMerge::changedSince(const RowValues& base, const RowValues& row) {
    for (const auto& [column, value] : row.columns()) {
        if (column.compare(QStringLiteral("updatedAt"), Qt::CaseInsensitive) == 0)
            continue;
        const DatabaseValue* before = find(base.columns(), column);
        // A column the base lacks counts as a change; one that only the base has is not looked at.
        if (!before || !same(value, *before))
            return true;
    }
    return false;
}

} // namespace vorlenk
