#include "VorlenkUI/Shell/QuickEntry/CaptureChip.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<CaptureChip::Kind, 8> kindNames{{
    {CaptureChip::Kind::destination, u"destination"},
    {CaptureChip::Kind::tag, u"tag"},
    {CaptureChip::Kind::when, u"when"},
    {CaptureChip::Kind::deadline, u"deadline"},
    {CaptureChip::Kind::notes, u"notes"},
    {CaptureChip::Kind::outline, u"outline"},
    {CaptureChip::Kind::split, u"split"},
    {CaptureChip::Kind::hint, u"hint"},
}};

} // namespace

QString CaptureChip::kindName(Kind kind) {
    return rawOf(kindNames, kind);
}

namespace {

constexpr RawTable<CaptureChip::Kind, 8> tintNames{{
    {CaptureChip::Kind::destination, u"accent"},
    {CaptureChip::Kind::outline, u"accent"},
    {CaptureChip::Kind::split, u"accent"},
    {CaptureChip::Kind::when, u"green"},
    {CaptureChip::Kind::hint, u"orange"},
    {CaptureChip::Kind::tag, u"secondary"},
    {CaptureChip::Kind::deadline, u"secondary"},
    {CaptureChip::Kind::notes, u"secondary"},
}};

} // namespace

QString CaptureChip::tintName(Kind kind) {
    return rawOf(tintNames, kind);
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
