#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QStringList>

namespace vorlenk {

// The three-way merge of one record, field by field, before this computer sends its edit: `base` is the
// row as this computer last saw it on the server, `mine` the local row, `theirs` the server's current
// row, all three the record's column values. A field this computer did not change since the base takes
// the server's value; a field only this computer changed keeps its value; a field both changed to
// different values keeps the later edit. Fields that only make sense together (a completion with its
// time, the lists a task is in with its start, the trash with its time) merge as one. The server's
// creation time always stands.
struct RowMerge {
    struct Outcome {
        RowValues merged;
        // The columns both sides changed to different values.
        QStringList conflicted;
    };

    static Outcome merge(const RowValues& base, const RowValues& mine, const RowValues& theirs,
                         bool mineIsLater);
    // Where the merge dropped the other side's title (or name) or notes, the merged notes keep them.
    static void keepDropped(Outcome& outcome, const RowValues& mine, const RowValues& theirs,
                            bool mineIsLater);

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
