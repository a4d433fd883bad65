#pragma once

#include <QString>
#include <QStringList>

namespace vorlenk {

// The desktop's search index of the user's tasks and projects. No Linux desktop offers one a program can
// feed, so this one says it is unavailable and the indexer stays unstarted; nothing pretends to index.
class SearchIndex {
public:
    bool isAvailable() const { return false; }
    // Why it is unavailable, for the log.
    QString unavailableReason() const {
        return QStringLiteral("no desktop search index accepts items from programs");
    }
};

} // namespace vorlenk
