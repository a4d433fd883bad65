#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

#include "VorlenkUI/Commands/Actions/TagCommands.h"

namespace vorlenk {

WorkspaceActions::WorkspaceActions(WorkspaceStore& store, WindowNavigation& navigation,
                                   MutationHandling& handler, TrashEmptying& trash, Calendar calendar,
                                   std::shared_ptr<const Clock> clock, QObject* parent)
    : CommandContext(store, navigation, handler, trash, std::move(calendar), std::move(clock), parent),
      tags_(std::make_unique<TagCommands>(*this)) {}

WorkspaceActions::~WorkspaceActions() = default;

} // namespace vorlenk
