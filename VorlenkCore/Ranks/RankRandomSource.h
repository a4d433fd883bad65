#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace vorlenk {

// Where the jitter of generated ranks draws from.
class RankRandomSource {
public:
    virtual ~RankRandomSource() = default;
    // 64 uniformly random bits.
    virtual std::uint64_t nextBits() = 0;
};

// The operating system's generator; safe from any thread.
class SystemRankRandomSource final : public RankRandomSource {
public:
    std::uint64_t nextBits() override;
};

// A reproducible sequence for a seed, so placement can be replayed exactly (tests, diagnostics).
class SeededRankRandomSource final : public RankRandomSource {
public:
    explicit SeededRankRandomSource(std::uint64_t seed) : m_engine(seed) {}
    std::uint64_t nextBits() override;

private:
    std::mutex m_mutex;
    std::mt19937_64 m_engine;
};

} // namespace vorlenk
