#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Writers/EntitySnapshot.h"
#include "VorlenkCore/Database/Writers/TagColorChoice.h"

#include <QDateTime>
#include <optional>
#include <utility>

namespace vorlenk {

// One-field changes and the deletion of a tag row, inside the caller's write. The caller has checked
// names, keys and parents; these only write and stamp the sync columns.
namespace TagWriter {

using Change = std::pair<TagSnapshot, TagSnapshot>;

// Each gives (before, after), or none when the tag is missing, tombstoned or already holds the value.
std::optional<Change> rename(Connection& db, const ID<Tag>& id, const QString& name, const QDateTime& now);
std::optional<Change> setShortcutKey(Connection& db, const ID<Tag>& id, const std::optional<QString>& key,
                                     const QDateTime& now);
std::optional<Change> setParent(Connection& db, const ID<Tag>& id, const std::optional<ID<Tag>>& parentId,
                                const QDateTime& now);
// Always clears the text colour.
std::optional<Change> setColor(Connection& db, const ID<Tag>& id, const TagColorChoice& color,
                               const QDateTime& now);
// Removes a tag the server never saw, tombstones any other; the snapshot is the state afterwards.
// Child tags and task links are the caller's.
TagSnapshot remove(Connection& db, const ID<Tag>& id, const QDateTime& now);

} // namespace TagWriter

} // namespace vorlenk
