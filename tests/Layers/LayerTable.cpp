#include "LayerTable.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace vorlenk::test {

LayerTable LayerTable::parse(const QString& text) {
    LayerTable table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString& area = words.first();
        const auto fail = [&](const QString& why) {
            throw std::runtime_error(
                QStringLiteral("layer table line %1: %2").arg(number + 1).arg(why).toStdString());
        };
        if (table.areas_.contains(area))
            fail(area + QStringLiteral(" is listed twice"));
        QSet<QString> reachable;
        for (const QString& dependency : words.sliced(1)) {
            if (!table.areas_.contains(dependency))
                fail(area + QStringLiteral(" names ") + dependency +
                     QStringLiteral(", which is not an area above it"));
            reachable.insert(dependency);
            reachable.unite(table.reachable_.value(dependency));
        }
        table.areas_.append(area);
        table.reachable_.insert(area, reachable);
    }
    return table;
}

LayerTable LayerTable::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read the layer table %1").arg(path).toStdString());
    return parse(QString::fromUtf8(file.readAll()));
}

QStringList LayerTable::modules() const {
    QStringList result;
    for (const QString& area : areas_) {
        const QString module = area.section(QLatin1Char('/'), 0, 0);
        if (!result.contains(module))
            result.append(module);
    }
    return result;
}

QString LayerTable::areaOf(const QString& path) const {
    QString best;
    for (const QString& area : areas_) {
        if (path.startsWith(area + QLatin1Char('/')) && area.size() > best.size())
            best = area;
    }
    return best;
}

bool LayerTable::allows(const QString& from, const QString& to) const {
    return from == to || reachable_.value(from).contains(to);
}

} // namespace vorlenk::test
