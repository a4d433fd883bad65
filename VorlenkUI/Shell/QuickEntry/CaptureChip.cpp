#include "VorlenkUI/Shell/QuickEntry/CaptureChip.h"

namespace vorlenk {

QString CaptureChip::kindName(Kind kind) {
    switch (kind) {
    case Kind::destination:
        return QStringLiteral("destination");
    case Kind::tag:
        return QStringLiteral("tag");
    case Kind::when:
        return QStringLiteral("when");
    case Kind::deadline:
        return QStringLiteral("deadline");
    case Kind::notes:
        return QStringLiteral("notes");
    case Kind::outline:
        return QStringLiteral("outline");
    case Kind::split:
        return QStringLiteral("split");
    case Kind::hint:
        return QStringLiteral("hint");
    }
    return {};
}

QString CaptureChip::tintName(Kind kind) {
    switch (kind) {
    case Kind::destination:
    case Kind::outline:
    case Kind::split:
        return QStringLiteral("accent");
    case Kind::when:
        return QStringLiteral("green");
    case Kind::hint:
        return QStringLiteral("orange");
    case Kind::tag:
    case Kind::deadline:
    case Kind::notes:
        break;
    }
    return QStringLiteral("secondary");
}

QVariantMap CaptureChip::toVariant() const {
    return {{QStringLiteral("kind"), kindName(kind)},
            {QStringLiteral("text"), text},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("struck"), isStruck},
            {QStringLiteral("accessibilityLabel"), accessibilityLabel},
            {QStringLiteral("identifier"), QStringLiteral("quick-entry-chip-") + kindName(kind)},
            {QStringLiteral("tint"), tintName(kind)},
            {QStringLiteral("fillOpacity"), fillOpacity()}};
}

} // namespace vorlenk
