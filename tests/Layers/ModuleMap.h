#pragma once

#include "LayerTable.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vorlenk::test {

// The README's map of the code: the table under its "Layout" heading, one row per area of the layer
// table. A row names its area in backticks in its first cell; its last cell names, in backticks, the
// folders and files under tests/ that hold the area's tests. Rows without a backticked area (the header
// and the rule under it) are not rows of the map, nor is any table under another heading.
class ModuleMap {
public:
    struct Row {
        int line = 0;
        QString area;
        QStringList tests;
    };

    static ModuleMap parse(const QString& markdown);
    static ModuleMap read(const QString& path);

    const std::vector<Row>& rows() const { return rows_; }
    // What the map gets wrong, one sentence each, in the order of its lines and then of the table: a
    // row whose area the table does not have or that repeats one, a tests path that does not exist below
    // `root`, and each area of the table the map leaves out.
    QStringList problems(const LayerTable& table, const QString& root) const;

private:
    std::vector<Row> rows_;
};

} // namespace vorlenk::test
