/*
 * Generates new ranks by treating rank digits as base-36 fractions, scaled to whole units of
 * 36^-precision. The bounds are parsed and the gap classified, then an open side without enough
 * room is turned into a closed gap. A planner raises the precision until the spacing leaves room
 * for jitter, and the ranks are placed, optionally shifted and written back as digits. The same
 * precision must be used for planning and for writing, since units mean nothing without it.
 */
#include "VorlenkCore/Ranks/RankGeneration.h"

#include "VorlenkCore/Ranks/RankContractFault.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankGenerationError.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <algorithm>
#include <vector>

namespace vorlenk {

namespace {

// 2^32 - 2, so that count + 1 slots still fit the 32-bit slot count.
constexpr std::int64_t maxCount = 4294967294LL;
constexpr int maxPrecision = 512;
constexpr int minJitter = 18;
constexpr QStringView alphabet = u"0123456789abcdefghijklmnopqrstuvwxyz";

// Expects only 0-9 and a-z: '7' gives 7, 'a' gives 10, 'z' gives 35.
int digitValue(QChar c) {
    const char16_t u = c.unicode();
    return u <= u'9' ? int(u - u'0') : int(u - u'a') + 10;
}

// Rounds down: a step of 360 gives 18, one of 359 gives 17.
RankUnits fivePercent(const RankUnits& step) {
    return (step * std::uint32_t(5)).dividedBy(100).quotient;
}

int digitCount(const std::optional<QString>& digits) {
    return digits ? int(digits->size()) : 0;
}

} // namespace

// "hz" at precision 4 is (17 * 36 + 35) * 36^2 = 838512, just under half of 36^4 = 1679616.
RankUnits rankUnits(QStringView digits, int precision) {
    if (digits.size() > precision) {
        throw RankContractFault(QStringLiteral("Key ") + digits.toString() +
                                QStringLiteral(" longer than precision ") + QString::number(precision));
    }
    std::vector<int> values;
    values.reserve(std::size_t(digits.size()));
    for (QChar c : digits)
        values.push_back(digitValue(c));
    const RankUnits value = RankUnits::fromDigitValues(values);
    const int exponent = precision - int(digits.size());
    return exponent == 0 || value.isZero() ? value : value.timesPowerOf36(exponent);
}

QString rankDigits(const RankUnits& units, int precision) {
    // Zero would lose all its digits below and leave an empty text, and 36^p would need one digit
    // more than the precision.
    if (units.isZero() || units >= RankUnits::powerOf36(precision)) {
        throw RankContractFault(QStringLiteral("Units ") + units.decimalText() +
                                QStringLiteral(" outside (0, 36^") + QString::number(precision) + u')');
    }
    std::vector<int> values = units.toDigitValues(precision);
    // Dropping zeros at the end keeps the fraction: 648 units at precision 2 are the digits i and
    // 0, written "i".
    while (!values.empty() && values.back() == 0)
        values.pop_back();
    QString text;
    text.reserve(qsizetype(values.size()));
    for (int v : values)
        text += alphabet[v];
    return text;
}

RankSpacing planRankSpacing(RankGap mode, const std::optional<QString>& lowerDigits,
                            const std::optional<QString>& upperDigits, std::uint32_t slotCount) {
    // Starts at the longer bound, since rankUnits throws for digits longer than the precision.
    int precision = std::max({1, digitCount(lowerDigits), digitCount(upperDigits)});
    if (precision > maxPrecision)
        throw RankContractFault(QStringLiteral("Rank precision limit exceeded"));
    while (true) {
        // 36^-4 of the whole space, or zero while the precision is too small to express it; a zero
        // step fails the check below and the precision rises. The band is 1 at precision 4, 36 at
        // 5 and 1296 at 6, so open gaps settle at 6 or more.
        const RankUnits band = precision > 3 ? RankUnits::powerOf36(precision - 4) : RankUnits();
        RankSpacing spacing{precision, RankUnits(), RankUnits(), RankUnits()};
        switch (mode) {
        case RankGap::tail:
            spacing.lower = rankUnits(*lowerDigits, precision);
            spacing.step = band;
            break;
        case RankGap::head:
            spacing.upper = rankUnits(*upperDigits, precision);
            spacing.step = band;
            break;
        case RankGap::empty:
            if (!band.isZero()) {
                // Centred just below the middle of the space.
                const RankUnits centre = rankUnits(u"hz", precision);
                spacing.lower = centre - band;
                spacing.upper = centre + band;
                // The window is two bands wide. For one rank slotCount is 2, so the step equals
                // the band and the rank lands on "hz" itself.
                spacing.step = (spacing.upper - spacing.lower).dividedBy(slotCount).quotient;
            }
            break;
        case RankGap::closed:
            // A missing bound stands for the end of the space, which happens when an open side was
            // closed for lack of room.
            spacing.lower = lowerDigits ? rankUnits(*lowerDigits, precision) : RankUnits();
            spacing.upper =
                upperDigits ? rankUnits(*upperDigits, precision) : RankUnits::powerOf36(precision);
            // Between "a" and "b" with two slots the step is 0 at precision 1, 18 at 2 and 648 at
            // 3. Only the last gives a jitter of at least 18 (32), and the rank becomes "ai".
            spacing.step = (spacing.upper - spacing.lower).dividedBy(slotCount).quotient;
            break;
        }
        if (fivePercent(spacing.step) >= RankUnits(minJitter))
            return spacing;
        // Each further digit makes the same gap 36 times as many units wide.
        if (++precision > maxPrecision)
            throw RankContractFault(QStringLiteral("Rank precision limit exceeded"));
    }
}

RankUnits rankJitter(const RankUnits& amplitude, RankRandomSource& source) {
    if (amplitude.isZero())
        return RankUnits();
    // Counts the values 0 to 2 * amplitude. An amplitude of 18 has 37 choices, and k = 2^52 picks
    // 18, which is no shift once the caller subtracts the amplitude.
    const RankUnits choices = amplitude * std::uint32_t(2) + RankUnits(1);
    const std::uint64_t k = source.nextBits() >> 11; // 53 uniform bits
    RankUnits result = (choices * k) >> 53;
    if (result >= choices)
        result = choices - RankUnits(1);
    return result;
}

GeneratedRanks generateRanks(const std::optional<QString>& after, const std::optional<QString>& before,
                             std::int64_t count, const RankSplay& splay, RankBucket bucket) {
    if (count < 1 || count > maxCount)
        throw RankContractFault(QStringLiteral("Cannot generate ") + QString::number(count) +
                                QStringLiteral(" ranks"));

    std::optional<ParsedRank> lower;
    std::optional<ParsedRank> upper;
    if (after)
        lower = parseRank(*after);
    if (before)
        upper = parseRank(*before);

    if (lower && upper) {
        // Checked before the digits, because digits are compared without their bucket.
        if (lower->bucket != upper->bucket) {
            throw RankError(RankError::Code::bucketMismatch, QStringLiteral("Bounds in different buckets: ") +
                                                                 *after + QStringLiteral(", ") + *before);
        }
        // Equal bounds throw as well, not only reversed ones.
        if (compareRankDigits(lower->digits, upper->digits) != -1) {
            throw RankError(RankError::Code::emptyGap,
                            QStringLiteral("No gap between ") + *after + QStringLiteral(" and ") + *before);
        }
    }

    RankGap kind = RankGap::empty;
    if (lower && upper)
        kind = RankGap::closed;
    else if (lower)
        kind = RankGap::tail;
    else if (upper)
        kind = RankGap::head;
    const RankBucket resultBucket = lower ? lower->bucket : (upper ? upper->bucket : bucket);

    std::optional<QString> lowerDigits = lower ? std::optional(lower->digits) : std::nullopt;
    std::optional<QString> upperDigits = upper ? std::optional(upper->digits) : std::nullopt;

    // An open side needs room for count steps of 36^-4; without it the ranks spread over what is left.
    bool exhaustedOpenSide = false;
    if (kind == RankGap::tail || kind == RankGap::head) {
        // At least 4, so that the exponent coarse - 4 is never negative.
        const int coarse = std::max({4, digitCount(lowerDigits), digitCount(upperDigits)});
        const RankUnits room = RankUnits::powerOf36(coarse - 4) * std::uint64_t(count);
        // After "zzzz" one rank still counts as fitting: 1679615 + 1 equals 36^4. Two exceed it,
        // so the gap becomes closed and ends at the top of the space.
        if (kind == RankGap::tail && rankUnits(*lowerDigits, coarse) + room > RankUnits::powerOf36(coarse)) {
            exhaustedOpenSide = true;
            kind = RankGap::closed;
        } else if (kind == RankGap::head && rankUnits(*upperDigits, coarse) < room) {
            exhaustedOpenSide = true;
            kind = RankGap::closed;
        }
    }

    // count ranks divide a gap into count + 1 slots. Tail and head gaps ignore the slot count and
    // use the fixed band.
    const RankSpacing spacing = planRankSpacing(kind, lowerDigits, upperDigits, std::uint32_t(count + 1));
    // The planner may settle on more digits than a rank can hold, so its result is checked before
    // anything is written.
    if (spacing.precision > LexoRank::maxDigits) {
        throw RankGenerationError(QStringLiteral("No room for a rank between ") +
                                  after.value_or(QStringLiteral("start")) + QStringLiteral(" and ") +
                                  before.value_or(QStringLiteral("end")) +
                                  QStringLiteral(": it would need ") + QString::number(spacing.precision) +
                                  QStringLiteral(" digits, at most ") + QString::number(LexoRank::maxDigits) +
                                  QStringLiteral(" are allowed"));
    }

    // Two neighbours can approach each other by at most a tenth of a step, and the distance to a
    // bound is at least half a step, so shifted ranks keep their order and stay inside the gap.
    const RankUnits amplitude = fivePercent(spacing.step);
    const RankUnits halfStep = spacing.step.dividedBy(2).quotient;
    const auto* random = std::get_if<RankSplayRandom>(&splay);
    const QString prefix = toRaw(resultBucket) + u'|';

    GeneratedRanks result;
    result.exhaustedOpenSide = exhaustedOpenSide;
    result.ranks.reserve(qsizetype(count));
    for (std::int64_t v = 1; v <= count; ++v) {
        RankUnits value;
        switch (kind) {
        case RankGap::head:
            // Counts down from the upper bound but still yields ascending ranks: three ranks with
            // step 1296 lie 3240, 1944 and 648 units below it.
            value = spacing.upper - spacing.step * std::uint64_t(count - v) - halfStep;
            break;
        case RankGap::tail:
            // The first rank lies half a step above the lower bound, the following ones a full
            // step apart.
            value = spacing.lower + spacing.step * std::uint64_t(v - 1) + halfStep;
            break;
        case RankGap::closed:
        case RankGap::empty:
            // Starts a full step above the lower bound. As the step was rounded down, the last
            // rank stays at least one step below the upper bound.
            value = spacing.lower + spacing.step * std::uint64_t(v);
            break;
        }
        // Subtracting the amplitude centres the shift, from -amplitude to +amplitude. Without a
        // random source the ranks stay exactly on their even spacing.
        if (random && random->source)
            value = value + rankJitter(amplitude, *random->source) - amplitude;
        result.ranks.append(prefix + rankDigits(value, spacing.precision));
    }
    return result;
}

} // namespace vorlenk
