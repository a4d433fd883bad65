#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Ranks/RankRow.h"

#include <QList>
#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

using ProjectIds = std::vector<ID<Project>>;
using AreaIds = std::vector<ID<Area>>;

// Fixed changes through the project and area row modification: every listed id must have a live row
// (else the kind's missing error), and every row is stamped and reported.
ChangeSet untrashProjects(const ProjectIds& ids, const WriteContext& context);
// Open again and out of the logbook.
ChangeSet reopenLoggedProjects(const ProjectIds& ids, const WriteContext& context);
ChangeSet clearProjectArea(const ProjectIds& ids, const WriteContext& context);
// Open again; a logged project stays logged.
ChangeSet reopenProject(const ProjectIds& ids, const WriteContext& context);
ChangeSet setProjectArea(const ProjectIds& ids, const std::optional<ID<Area>>& areaId,
                         const WriteContext& context);
// The name as given, untrimmed.
ChangeSet renameArea(const AreaIds& ids, const QString& name, const WriteContext& context);
// The cue as given (already normalised), none clears it.
ChangeSet setAreaCue(const AreaIds& ids, const std::optional<QString>& cue, const WriteContext& context);

ChangeSet write(const Mutation::ReopenProject& mutation, const WriteContext& context);
ChangeSet write(const Mutation::RenameArea& mutation, const WriteContext& context);
// A cue that is no colour is refused with invalidCueColor carrying the text as given.
ChangeSet write(const Mutation::SetAreaCue& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
