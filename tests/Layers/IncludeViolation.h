#pragma once

#include <QString>

namespace vorlenk::test {

// One include the layer table does not allow: where it stands, and the two areas it joins. An empty
// area means no area of the table holds that file.
struct IncludeViolation {
    QString file;
    int line = 0;
    QString fromArea;
    QString toArea;

    bool operator==(const IncludeViolation&) const = default;

    QString description() const {
        const auto name = [](const QString& area) {
            return area.isEmpty() ? QStringLiteral("(no area)") : area;
        };
        return QStringLiteral("%1:%2: %3 may not include %4")
            .arg(file)
            .arg(line)
            .arg(name(fromArea), name(toArea));
    }
};

} // namespace vorlenk::test
