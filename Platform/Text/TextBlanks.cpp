/*
 * Trims by moving two indices inwards and slicing, so the result is a view into the caller's
 * characters and must not outlive them.
 */
#include "Platform/Text/TextBlanks.h"

namespace vorlenk {

bool isBlank(QChar unit) {
    return unit == QLatin1Char('\t') || unit.category() == QChar::Separator_Space;
}

QStringView trimmedBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    // Stops at begin, so a text of blanks alone gives an empty view: for three spaces both indices
    // end at 3.
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

QStringView trimmedSpacesAndTabs(QStringView text) {
    const auto spaceOrTab = [](QChar unit) { return unit == u' ' || unit == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && spaceOrTab(text[begin]))
        ++begin;
    while (end > begin && spaceOrTab(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace vorlenk
