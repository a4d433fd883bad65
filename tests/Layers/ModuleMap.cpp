#include "ModuleMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

namespace vorlenk::test {

namespace {

QStringList quoted(const QString& cell) {
    static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    QStringList result;
    for (const QRegularExpressionMatch& match : code.globalMatch(cell))
        result.append(match.captured(1));
    return result;
}

} // namespace

ModuleMap ModuleMap::parse(const QString& markdown) {
    ModuleMap map;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inLayout = false;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.startsWith(QLatin1String("## "))) {
            inLayout = line == QLatin1String("## Layout");
            continue;
        }
        if (!inLayout || !line.startsWith(QLatin1Char('|')))
            continue;
        QStringList cells = line.split(QLatin1Char('|'));
        cells.removeFirst();
        if (!cells.isEmpty() && cells.last().trimmed().isEmpty())
            cells.removeLast();
        const QStringList area = cells.isEmpty() ? QStringList() : quoted(cells.first());
        if (area.isEmpty())
            continue;
        Row row{int(number + 1), area.first(), {}};
        for (const QString& path : quoted(cells.last())) {
            if (path.startsWith(QLatin1String("tests/")))
                row.tests.append(path);
        }
        map.rows_.push_back(row);
    }
    return map;
}

ModuleMap ModuleMap::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read the map in %1").arg(path).toStdString());
    return parse(QString::fromUtf8(file.readAll()));
}

QStringList ModuleMap::problems(const LayerTable& table, const QString& root) const {
    QStringList result;
    QSet<QString> mapped;
    const QDir base(root);
    for (const Row& row : rows_) {
        const QString where = QStringLiteral("line %1: ").arg(row.line);
        if (!table.areas().contains(row.area))
            result.append(where + row.area + QStringLiteral(" is no area of the layer table"));
        else if (mapped.contains(row.area))
            result.append(where + row.area + QStringLiteral(" has a row already"));
        mapped.insert(row.area);
        for (const QString& path : row.tests) {
            if (!QFileInfo::exists(base.filePath(path)))
                result.append(where + path + QStringLiteral(" does not exist"));
        }
    }
    for (const QString& area : table.areas()) {
        if (!mapped.contains(area))
            result.append(QStringLiteral("the map leaves out ") + area);
    }
    return result;
}

} // namespace vorlenk::test
