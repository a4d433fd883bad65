#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vorlenk::test {

// The layer table (cmake/Layers.txt): every area of the code, lowest first, each line naming the areas
// it may include directly. Because a line may only name areas above it, the table cannot hold a cycle.
class LayerTable {
public:
    // Throws std::runtime_error naming the line when an area repeats or names one not listed above it.
    static LayerTable parse(const QString& text);
    static LayerTable read(const QString& path);

    const QStringList& areas() const { return areas_; }
    // The top-level folders that hold areas ("Platform", "VorlenkCore").
    QStringList modules() const;
    // The longest area path that holds the repository path; empty when no area holds it.
    QString areaOf(const QString& path) const;
    // The same area, or one the table lets `from` reach directly or through other areas.
    bool allows(const QString& from, const QString& to) const;

private:
    QStringList areas_;
    QHash<QString, QSet<QString>> reachable_;
};

} // namespace vorlenk::test
