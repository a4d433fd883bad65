/*
 * Serves a repeat rule's summary from one shared table and makes the text on a miss. Lookup,
 * making and storing happen under a single lock. The template and today reach the maker but are
 * not part of the key, so a stored text answers for any template or day with the same key.
 */
#include "VorlenkUI/RowParts/SeriesSummaryMemo.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkUI/RowParts/SeriesSummaryText.h"

#include <QHash>
#include <mutex>

namespace vorlenk {

namespace {

struct Memo {
    // A long page's lines may be made on a worker while the window asks for a summary.
    std::mutex lock;
    QHash<QString, QString> texts;
    SeriesSummaryMemo::Maker maker = [](const TaskItem&, const RecurrenceRule& rule, const DayDate&,
                                        const Calendar& calendar, const QLocale& locale) {
        return SeriesSummaryText::make(rule, calendar, locale);
    };
};

Memo& memo() {
    static Memo shared;
    return shared;
}

// The separator keeps neighbouring parts from running together. The locale's name gives language
// and territory; its BCP 47 form can add the script.
QString keyOf(const RecurrenceRule& rule, const Calendar& calendar, const QLocale& locale) {
    return CanonicalJson::writeText(rule.toJson()) + u'\x1f' + QString::fromUtf8(calendar.timeZone.id()) +
           u'\x1f' + QString::number(calendar.firstWeekday) + u'\x1f' + locale.name() + u'\x1f' +
           locale.bcp47Name();
}

} // namespace

std::optional<QString> SeriesSummaryMemo::summary(const TaskItem& seriesTemplate, const DayDate& today,
                                                  const Calendar& calendar, const QLocale& locale) {
    if (!seriesTemplate.rare->recurrence)
        return std::nullopt;
    const RecurrenceRule& rule = *seriesTemplate.rare->recurrence;
    const QString key = keyOf(rule, calendar, locale);
    Memo& shared = memo();
    const std::lock_guard held(shared.lock);
    if (const auto found = shared.texts.constFind(key); found != shared.texts.cend())
        return *found;
    // Made with the lock held, so threads missing on one key make its text once; a maker must not
    // call back into the memo, whose mutex is not recursive.
    const QString text = shared.maker(seriesTemplate, rule, today, calendar, locale);
    // With 256 entries a miss still adds the 257th; the next miss finds 257, empties the table and
    // leaves one.
    if (shared.texts.size() > capacity)
        shared.texts.clear();
    shared.texts.insert(key, text);
    return text;
}

void SeriesSummaryMemo::setMaker(Maker maker) {
    // One hold covers swap and clearing, so no text of the old maker is served after the new one
    // is in.
    const std::lock_guard held(memo().lock);
    memo().maker = std::move(maker);
    memo().texts.clear();
}

qsizetype SeriesSummaryMemo::size() {
    const std::lock_guard held(memo().lock);
    return memo().texts.size();
}

void SeriesSummaryMemo::clear() {
    const std::lock_guard held(memo().lock);
    memo().texts.clear();
}

} // namespace vorlenk
