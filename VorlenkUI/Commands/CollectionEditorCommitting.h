#pragma once

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkUI/Navigation/Presentation/CollectionEditorTarget.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// What the command layer needs of the collection editor's model: what it edits, and the one mutation its
// typed state amounts to (a new collection, or an update of only the changed fields), none when there is
// nothing to save.
class CollectionEditorCommitting {
public:
    virtual ~CollectionEditorCommitting() = default;
    virtual CollectionEditorTarget target() const = 0;
    virtual std::optional<Mutation> commit(const QDateTime& now) = 0;
};

} // namespace vorlenk
