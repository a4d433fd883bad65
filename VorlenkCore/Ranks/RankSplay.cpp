/*
 * Hands out copies of one process-wide splay, built on first use and copied under its mutex; the
 * copies share a single random source.
 */
#include "VorlenkCore/Ranks/RankSplay.h"

#include <mutex>

namespace vorlenk {

namespace {

struct SharedSplayBox {
    std::mutex mutex;
    RankSplay value{RankSplayRandom{std::make_shared<SystemRankRandomSource>()}};
};

SharedSplayBox& sharedBox() {
    static SharedSplayBox box;
    return box;
}

} // namespace

RankSplay sharedRankSplay() {
    SharedSplayBox& box = sharedBox();
    const std::lock_guard lock(box.mutex);
    return box.value;
}

} // namespace vorlenk
