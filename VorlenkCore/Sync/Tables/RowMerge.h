#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QStringList>

namespace vorlenk {

// The three-way merge of one record, field by field, before this computer sends its edit: `base` is the
// row as this computer last saw it on the server, `mine` the local row, `theirs` the server's current
// row, all three the record's column values. A field this computer did not change since the base takes
// the server's value; a field this computer changed keeps its value, as the send will hold it, whether or
// not the server's changed too. Notes both changed merge by line (LineMerge). Fields that only make sense
// together (a completion with its time, the lists a task is in with its start, the trash with its time)
// merge as one. The server's creation time always stands.
struct RowMerge {
    struct Outcome {
        RowValues merged;
        // The columns both sides changed to different values, notes only where lines both changed.
        QStringList conflicted;
        // What this computer's notes replaced of the server's: the lines both changed, or the server's
        // whole notes when they were too long to merge by line.
        QStringList replacedNotes{};
    };

    static Outcome merge(const RowValues& base, const RowValues& mine, const RowValues& theirs);
    // Where the merge replaced the server's title (or name) or notes, the merged notes keep them.
    static void keepReplaced(Outcome& outcome, const RowValues& theirs);
    // Whether the row holds a change against its base; its edit stamp alone is none.
    static bool changedSince(const RowValues& base, const RowValues& row);

    // The record the column values hold, read back as the database reads a row.
    template <class Model> static Model decode(Connection& db, const RowValues& columns) {
        QString sql = QStringLiteral("SELECT ");
        StatementArguments arguments;
        arguments.reserve(columns.columns().size());
        for (const auto& [name, value] : columns.columns()) {
            if (!arguments.empty())
                sql += QStringLiteral(", ");
            sql += QStringLiteral("? AS \"%1\"")
                       .arg(QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
            arguments.push_back(value);
        }
        return *db.fetchOne<Model>(sql, arguments, &TableRecord<Model>::decode);
    }
};

} // namespace vorlenk
