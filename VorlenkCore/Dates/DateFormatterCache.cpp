/*
 * Hands out shared date formatters from one process-wide table guarded by one mutex. A lookup
 * forms a key from the format, calendar, zone and locale, and on a miss makes the formatter with
 * the lock still held, so threads racing for a new key end up sharing one object. Lookups also
 * install an event filter on the application that empties the table when the locale changes.
 */
#include "VorlenkCore/Dates/DateFormatterCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHashFunctions>
#include <QObject>
#include <mutex>

namespace vorlenk {

namespace {

struct Store {
    std::mutex lock;
    QHash<DateFormatterCache::Key, std::shared_ptr<const DateFormatter>> formatters;
    bool observing = false;
};

Store& store() {
    static Store instance;
    return instance;
}

// Sees every locale change the application receives and forgets the cached formatters.
class LocaleChangeObserver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object also sees events bound for other objects of its
        // thread, so a widget's own locale change empties the cache too; the price is only
        // rebuilding.
        if (event->type() == QEvent::LocaleChange) {
            DateFormatterCache::clear();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Once per process with an application object; installed on the application's thread, which is the
// only thread an event filter on it may live in.
void observeLocaleChanges(Store& cache) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the flag stays false, so a later lookup tries again. The flag
    // is a plain bool, so callers must hold the store's lock.
    if (cache.observing || !app) {
        return;
    }
    cache.observing = true;
    // Runs at once on the application's thread and is queued from any other, so the observer is
    // created on the same thread as its parent.
    QMetaObject::invokeMethod(app, [app] { app->installEventFilter(new LocaleChangeObserver(app)); });
}

} // namespace

size_t qHash(const DateFormatterCache::Key& key, size_t seed) {
    const bool isTemplate = std::holds_alternative<DateFormatterCache::Template>(key.format);
    const QString& text = isTemplate ? std::get<DateFormatterCache::Template>(key.format).text
                                     : std::get<DateFormatterCache::Pattern>(key.format).text;
    // The kind is hashed with the text because a pattern "dMMM" and a template "dMMM" are
    // different keys.
    return qHashMulti(seed, isTemplate, text, key.calendar, key.timeZone, key.locale);
}

std::shared_ptr<const DateFormatter>
DateFormatterCache::formatter(const Format& format, const Calendar& calendar, const QLocale& locale) {
    Key key{format, calendarIdentifier(calendar), QString::fromUtf8(calendar.timeZone.id()),
            localeIdentifier(locale)};
    Store& cache = store();
    const std::lock_guard guard(cache.lock);
    observeLocaleChanges(cache);
    if (const auto found = cache.formatters.constFind(key); found != cache.formatters.cend()) {
        return found.value();
    }
    const QString pattern = std::visit([&](const auto& f) { return f.text; }, format);
    const bool isTemplate = std::holds_alternative<Template>(format);
    auto made = std::make_shared<const DateFormatter>(
        isTemplate ? DateFormatter::patternFromTemplate(pattern, locale) : pattern, calendar.timeZone,
        locale);
    cache.formatters.insert(std::move(key), made);
    return made;
}

void DateFormatterCache::clear() {
    Store& cache = store();
    const std::lock_guard guard(cache.lock);
    cache.formatters.clear();
}

qsizetype DateFormatterCache::count() {
    Store& cache = store();
    const std::lock_guard guard(cache.lock);
    return cache.formatters.size();
}

} // namespace vorlenk
