/*
 * Formats the number with ICU's ordinal rules, built anew on each call; when building or
 * formatting fails, or the result is empty, the plain digits are returned, so the caller always
 * has something to show.
 */
#include "Platform/Text/OrdinalText.h"

#include <memory>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace vorlenk {

QString ordinalText(qint64 number, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    const auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_ORDINAL, icuLocale, status);
    if (U_FAILURE(status))
        return QString::number(number);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(number), text, status);
    if (U_FAILURE(status) || text.isEmpty())
        return QString::number(number);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace vorlenk
