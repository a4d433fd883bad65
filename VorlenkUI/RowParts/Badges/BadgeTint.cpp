#include "VorlenkUI/RowParts/Badges/BadgeTint.h"

namespace vorlenk {

QString toRaw(BadgeTint tint) {
    switch (tint) {
    case BadgeTint::secondary:
        return QStringLiteral("secondary");
    case BadgeTint::red:
        return QStringLiteral("red");
    case BadgeTint::green:
        return QStringLiteral("green");
    case BadgeTint::accent:
        return QStringLiteral("accent");
    }
    return QStringLiteral("secondary");
}

} // namespace vorlenk
