#pragma once

#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace vorlenk {

// One entity's stored row, sync columns included, as it stood at one moment; no row means none existed
// (before a change) or it was removed (after one).
template <class Entity> struct EntitySnapshot {
    using EntityType = Entity;

    ID<Entity> id{};
    std::optional<Synced<Entity>> row{};

    // No row, or a deletion tombstone: a restore must leave the entity gone.
    bool asksForGone() const { return !row || row->sync.syncState == SyncState::deleted; }

    bool operator==(const EntitySnapshot&) const = default;
};

using TaskSnapshot = EntitySnapshot<TaskItem>;
using TagSnapshot = EntitySnapshot<Tag>;
using ProjectSnapshot = EntitySnapshot<Project>;
using AreaSnapshot = EntitySnapshot<Area>;
using ReminderSnapshot = EntitySnapshot<Reminder>;
using CollectionSnapshot = EntitySnapshot<TaskCollection>;
using PlanSnapshot = EntitySnapshot<Plan>;
using AttachmentSnapshot = EntitySnapshot<Attachment>;

} // namespace vorlenk
