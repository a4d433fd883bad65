#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// One item of the desktop search index: an open task or project, named by its row identity so a picked
// result opens the row.
struct SpotlightEntry {
    enum class Kind { task, project };

    Kind kind = Kind::task;
    // "task:<id>" or "project:<id>".
    QString uniqueId;
    // The server environment the entry belongs to.
    QString domain;
    QString title;
    std::optional<QString> description;
    QStringList keywords;
    QDateTime contentModified;

    struct Parsed {
        Kind kind;
        QString rawId;
        bool operator==(const Parsed&) const = default;
    };
    // Only task and project row identities; everything else gives none.
    static std::optional<Parsed> parse(const QString& uniqueId);

    bool operator==(const SpotlightEntry&) const = default;
};

// "task" or "project".
QString toRaw(SpotlightEntry::Kind kind);
std::optional<SpotlightEntry::Kind> spotlightKindFromRaw(QStringView raw);

size_t qHash(const SpotlightEntry& entry, size_t seed = 0);

} // namespace vorlenk
