#include "Platform/Text/RelativeTimeText.h"

#include <cmath>
#include <memory>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace vorlenk {

namespace {

// The formatter of the locale asked for last, on this thread: making one reads the locale's data, which
// costs more than a page of rows (the Trash names every row's time) should pay for each.
const icu::RelativeDateTimeFormatter* formatterFor(const QByteArray& name) {
    struct Kept {
        QByteArray name;
        std::unique_ptr<icu::RelativeDateTimeFormatter> formatter;
    };
    thread_local Kept kept;
    if (kept.formatter && kept.name == name)
        return kept.formatter.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::createCanonical(name.constData());
    auto formatter = std::make_unique<icu::RelativeDateTimeFormatter>(icuLocale, nullptr, UDAT_STYLE_LONG,
                                                                      UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return nullptr;
    kept = Kept{name, std::move(formatter)};
    return kept.formatter.get();
}

} // namespace

QString RelativeTimeText::named(const QDateTime& instant, const QDateTime& now, const QLocale& locale) {
    const double seconds = double(now.msecsTo(instant)) / 1000;
    const double distance = std::abs(seconds);
    struct Step {
        double length;
        URelativeDateTimeUnit unit;
    };
    const Step steps[] = {{365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH},
                          {7 * 86400.0, UDAT_REL_UNIT_WEEK},   {86400.0, UDAT_REL_UNIT_DAY},
                          {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE}};
    double amount = std::trunc(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step& step : steps) {
        if (distance >= step.length) {
            amount = std::trunc(seconds / step.length);
            unit = step.unit;
            break;
        }
    }
    // The C locale's words are English, and so must be its plurals: ICU's root would say "1 seconds".
    const QByteArray name =
        locale.language() == QLocale::C ? QByteArrayLiteral("en_US_POSIX") : locale.name().toUtf8();
    const icu::RelativeDateTimeFormatter* formatter = formatterFor(name);
    if (!formatter)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    formatter->format(amount == 0 ? 0.0 : amount, unit, text, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace vorlenk
