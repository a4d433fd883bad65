#include "VorlenkCore/Ranks/RankGap.h"

namespace vorlenk {

QString toRaw(RankGap gap) {
    switch (gap) {
    case RankGap::closed:
        return QStringLiteral("closed");
    case RankGap::tail:
        return QStringLiteral("tail");
    case RankGap::head:
        return QStringLiteral("head");
    case RankGap::empty:
        return QStringLiteral("empty");
    }
    return {};
}

std::optional<RankGap> rankGapFromRaw(QStringView raw) {
    for (RankGap gap : {RankGap::closed, RankGap::tail, RankGap::head, RankGap::empty}) {
        if (raw == toRaw(gap))
            return gap;
    }
    return std::nullopt;
}

} // namespace vorlenk
