#include "LayerCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace vorlenk::test {

std::vector<IncludeViolation> LayerCheck::violations(const QString& root, const LayerTable& table) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    // A view's import of a feature's QML module, "Vorlenk.<Feature>": the feature's folder of the view's
    // own module.
    static const QRegularExpression viewImport(QStringLiteral(R"re(^\s*import\s+Vorlenk\.(\w+))re"));
    const QStringList modules = table.modules();
    const QDir base(root);
    std::vector<IncludeViolation> result;
    for (const QString& module : modules) {
        QDirIterator files(base.filePath(module),
                           {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = base.relativeFilePath(files.next());
            const QString from = table.areaOf(path);
            if (from.isEmpty()) {
                result.push_back({path, 0, QString(), QString()});
                continue;
            }
            QFile file(files.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype number = 0; number < lines.size(); ++number) {
                QString target;
                if (const QRegularExpressionMatch match = include.match(lines[number]); match.hasMatch())
                    target = match.captured(1);
                else if (const QRegularExpressionMatch view = viewImport.match(lines[number]);
                         view.hasMatch())
                    target = module + QLatin1Char('/') + view.captured(1) + QStringLiteral("/qmldir");
                else
                    continue;
                if (!modules.contains(target.section(QLatin1Char('/'), 0, 0)))
                    continue;
                const QString to = table.areaOf(target);
                if (to.isEmpty() || !table.allows(from, to))
                    result.push_back({path, int(number + 1), from, to});
            }
        }
    }
    std::ranges::sort(result, [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return result;
}

} // namespace vorlenk::test
