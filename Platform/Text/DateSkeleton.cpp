/*
 * Turns a skeleton into a locale's date pattern through ICU and remembers the answer for the life
 * of the process. A call first looks for a finished pattern, then for the locale's generator, and
 * builds one only when both are missing. One mutex is held throughout, so a slow first build for
 * one locale makes callers for the others wait too.
 */
#include "Platform/Text/DateSkeleton.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vorlenk {

namespace {

icu::UnicodeString toIcu(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Generators are costly to build (they load the locale's data); patterns are cached per locale and
// skeleton, which also keeps the non-thread-safe generator behind the lock.
struct Cache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<icu::DateTimePatternGenerator>> generators;
    QHash<QString, QString> patterns;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

QString DateSkeleton::bestPattern(QStringView skeleton, const QLocale& locale) {
    const QString localeName = locale.name();
    const QString key = localeName + u'|' + skeleton.toString();
    Cache& shared = cache();
    QMutexLocker lock(&shared.mutex);
    if (const auto found = shared.patterns.constFind(key); found != shared.patterns.cend()) {
        return *found;
    }
    // A new locale gets a null entry here. The reference points into the hash, so generators must
    // not change while it is in use.
    std::shared_ptr<icu::DateTimePatternGenerator>& generator = shared.generators[localeName];
    if (!generator) {
        UErrorCode status = U_ZERO_ERROR;
        generator.reset(icu::DateTimePatternGenerator::createInstance(
            icu::Locale::createCanonical(localeName.toUtf8().constData()), status));
        // A failed build leaves no entry behind, so the next call for this locale tries again.
        if (U_FAILURE(status)) {
            generator.reset();
            shared.generators.remove(localeName);
            return {};
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    const QString result = U_FAILURE(status) ? QString() : fromIcu(pattern);
    // A failed lookup is stored too, as an empty pattern, and is not tried again.
    shared.patterns.insert(key, result);
    return result;
}

} // namespace vorlenk
