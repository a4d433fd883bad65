#pragma once

#include "VorlenkCore/Ranks/RankRandomSource.h"

#include <memory>
#include <variant>

namespace vorlenk {

// Jitter every generated rank with draws from the source.
struct RankSplayRandom {
    std::shared_ptr<RankRandomSource> source;

    bool operator==(const RankSplayRandom&) const = default;
};

// Exact, reproducible ranks.
struct RankSplayOff {
    bool operator==(const RankSplayOff&) const = default;
};

using RankSplay = std::variant<RankSplayRandom, RankSplayOff>;

// A copy of the process-wide splay (random, from the system generator), taken under its lock so no
// lock is held while generating.
RankSplay sharedRankSplay();

} // namespace vorlenk
