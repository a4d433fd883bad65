/*
 * Compares the bare key code with Qt's arrow keys, so a code with modifier bits mixed in matches
 * none and gives no direction.
 */
#include "VorlenkUI/Design/PlatformMoveDirection.h"

namespace vorlenk {

std::optional<PlatformMoveDirection> moveDirection(int key) {
    switch (key) {
    case Qt::Key_Up:
        return PlatformMoveDirection::up;
    case Qt::Key_Down:
        return PlatformMoveDirection::down;
    case Qt::Key_Left:
        return PlatformMoveDirection::left;
    case Qt::Key_Right:
        return PlatformMoveDirection::right;
    default:
        return std::nullopt;
    }
}

} // namespace vorlenk
