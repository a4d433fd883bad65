#pragma once

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace vorlenk {

// Where the subtask rows of the open task view are on screen, the placeholder of an empty subtask list,
// and where a new subtask dragged over them would go. Only the proposal is observed: storing an equal
// one (both absent included) tells no one. Main thread only.
class SubtaskDropTargets : public QObject {
    Q_OBJECT

public:
    using Position = RankPosition<ID<TaskItem>>;
    // The band above the first row and below the last that still counts as over the list.
    static constexpr double band = 44;

    using QObject::QObject;

    // The subtask rows' frames in window coordinates, by task; not observed.
    QHash<ID<TaskItem>, QRectF> frames;
    // The frame of the placeholder row of an empty subtask list; not observed.
    std::optional<QRectF> placeholder;

    const std::optional<Position>& proposed() const { return proposed_; }
    void setProposed(std::optional<Position> position);

    // For a pointer: none without frames, above the first row or below the last by more than 44
    // points, or left or right of the top row; else the start when it is above the top row's middle,
    // otherwise after the last row whose middle it is at or below.
    std::optional<Position> proposal(const QPointF& point) const;

signals:
    void proposedChanged();

private:
    std::optional<Position> proposed_;
};

} // namespace vorlenk
