/*
 * Joins items through ICU's list formatter for the locale, converting them to ICU strings and the
 * result back. Failing to create the formatter or to format ends in the same plain comma join, so
 * an ICU error never reaches the caller.
 */
#include "Platform/Text/ListText.h"

#include <memory>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace vorlenk {

QString ListText::join(const QStringList& items, Kind kind, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::createCanonical(locale.name().toUtf8().constData());
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        icuLocale, kind == Kind::conjunction ? ULISTFMT_TYPE_AND : ULISTFMT_TYPE_OR, ULISTFMT_WIDTH_WIDE,
        status));
    if (U_FAILURE(status) || !formatter)
        return items.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> parts;
    parts.reserve(size_t(items.size()));
    // Lengths are passed explicitly, so an item with an embedded NUL is kept whole.
    for (const QString& item : items)
        parts.emplace_back(reinterpret_cast<const UChar*>(item.utf16()), int32_t(item.size()));
    icu::UnicodeString text;
    formatter->format(parts.data(), int32_t(parts.size()), text, status);
    if (U_FAILURE(status))
        return items.join(QStringLiteral(", "));
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace vorlenk
