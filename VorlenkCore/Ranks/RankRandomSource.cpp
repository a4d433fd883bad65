/*
 * Supplies 64-bit draws from the system generator or from a seeded engine that a mutex guards.
 */
#include "VorlenkCore/Ranks/RankRandomSource.h"

#include <QRandomGenerator>

namespace vorlenk {

std::uint64_t SystemRankRandomSource::nextBits() {
    return QRandomGenerator::system()->generate64();
}

std::uint64_t SeededRankRandomSource::nextBits() {
    const std::lock_guard lock(m_mutex);
    return m_engine();
}

} // namespace vorlenk
