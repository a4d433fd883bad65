#include "VorlenkCore/Ranks/RankRow.h"

#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace vorlenk {

namespace {

const QDateTime referenceDate = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

template <class T> size_t hashOptional(size_t seed, const std::optional<T>& value) {
    seed = qHashMulti(seed, value.has_value());
    return value ? qHash(*value, seed) : seed;
}

} // namespace

QString RankRow::createdAtKey(const QDateTime& instant) {
    const double seconds = double(referenceDate.msecsTo(instant)) / 1000.0;
    auto bits = std::bit_cast<std::int64_t>(seconds);
    // Flipping the sign bit of non-negative doubles and every bit of negative ones makes the unsigned
    // order of the bits the numeric order.
    const std::uint64_t key =
        bits >= 0 ? std::uint64_t(bits) ^ (std::uint64_t(1) << 63) : ~std::uint64_t(bits);
    // Read for every row of every rank read: written by hand, not through the text formatter.
    std::array<char, 16> text;
    text.fill('0');
    std::array<char, 16> digits;
    const char* const end = std::to_chars(digits.begin(), digits.end(), key, 16).ptr;
    std::copy(digits.cbegin(), end, text.end() - (end - digits.cbegin()));
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

int RankRow::compare(const RankRow& a, const RankRow& b) {
    const int created = compareUtf8(a.createdAt.value_or(QString()), b.createdAt.value_or(QString()));
    return RankOrder::compareParts(LexoRank::fromRaw(a.rank), LexoRank::fromRaw(b.rank), created, a.id, b.id);
}

size_t qHash(const RankRow& row, size_t seed) {
    seed = qHash(row.id, seed);
    seed = hashOptional(seed, row.rank);
    seed = hashOptional(seed, row.parentId);
    return hashOptional(seed, row.createdAt);
}

} // namespace vorlenk
