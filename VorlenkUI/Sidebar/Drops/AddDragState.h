#pragma once

#include "VorlenkUI/Commands/Add/AddDragKind.h"

#include <QRectF>

namespace vorlenk {

// The add button's drag while it runs: what it places, where the button sits (a pointer let go there
// takes the drag back) and the window's bounds (a pointer near the edges does too), in window
// coordinates.
struct AddDragState {
    AddDragKind kind = AddDragKind::task;
    QRectF cancelZone;
    QRectF window;

    bool operator==(const AddDragState&) const = default;
};

} // namespace vorlenk
