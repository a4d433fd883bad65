/*
 * Reads the generation number from a header value: blanks are trimmed by moving two indexes, then
 * the digits are added up one by one.
 */
#include "VorlenkCore/Sync/DataGeneration.h"

#include "Platform/Text/TextBlanks.h"

#include <limits>

namespace vorlenk {

const QString DataGeneration::header = QStringLiteral("x-vorlenk-data-generation");

std::optional<qint64> DataGeneration::parse(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    qsizetype begin = 0;
    qsizetype end = text->size();
    while (begin < end && isBlank(text->at(begin)))
        ++begin;
    while (end > begin && isBlank(text->at(end - 1)))
        --end;
    if (begin == end)
        return std::nullopt;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text->at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tested before multiplying, since signed overflow is undefined. After 922337203685477580,
        // a 7 gives exactly the largest value and an 8 is refused.
        if (value > (largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace vorlenk
