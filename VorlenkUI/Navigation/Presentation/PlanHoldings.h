#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QObject>
#include <vector>

namespace vorlenk {

// What the plan the window's plan editor is about to create will hold: the tasks or the project that
// Add to Plan › New Plan… was chosen for. One per presentation store, kept beside it as its child, and let
// go as soon as the plan editor closes, so a plan asked for from anywhere else holds nothing. Main thread
// only.
class PlanHoldings : public QObject {
    Q_OBJECT

public:
    // The window's holdings, made the first time they are asked for.
    static PlanHoldings& of(PresentationStore& presentation);

    const std::vector<ID<TaskItem>>& taskIds() const { return taskIds_; }
    const std::vector<ID<Project>>& projectIds() const { return projectIds_; }
    bool holdsAny() const { return !taskIds_.empty() || !projectIds_.empty(); }
    void hold(std::vector<ID<TaskItem>> taskIds, std::vector<ID<Project>> projectIds);

private:
    explicit PlanHoldings(PresentationStore& presentation);

    std::vector<ID<TaskItem>> taskIds_;
    std::vector<ID<Project>> projectIds_;
};

} // namespace vorlenk
