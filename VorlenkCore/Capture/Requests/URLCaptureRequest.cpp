#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"

#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Utf8Text.h"
#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"
#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include <QHash>
#include <QSet>
#include <cctype>

namespace vorlenk {

namespace {

// Lower-cased name to value; a name written without "=" has no value.
using QueryTable = QHash<QString, std::optional<QString>>;

bool hexDigit(char16_t c) {
    return c < 128 && std::isxdigit(int(c));
}

bool escapeAt(QStringView text, qsizetype i) {
    return text[i] == u'%' && i + 2 < text.size() && hexDigit(text[i + 1].unicode()) &&
           hexDigit(text[i + 2].unicode());
}

// Percent escapes of two hex digits become their bytes, any other "%" stays as written; the bytes are
// then read as UTF-8, each byte that is not part of a whole sequence becoming U+FFFD (also at the very
// end, where a decoder that keeps state would wait for more), and a leading U+FEFF kept as text. Qt's own
// readers re-escape every "%" of a URL once one stray "%" is met, and drop that leading U+FEFF.
QString decoded(const QByteArray& raw) {
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(uchar(raw[i + 1])) &&
            std::isxdigit(uchar(raw[i + 2]))) {
            bytes += char(QByteArray::fromHex(raw.mid(i + 1, 2)).at(0));
            i += 2;
        } else {
            bytes += raw[i];
        }
    }
    return utf8Text(bytes);
}

// `query` as written, without the "?" and the fragment.
QueryTable queryTable(const QByteArray& query) {
    QueryTable table;
    for (const QByteArray& item : query.split('&')) {
        const qsizetype equals = item.indexOf('=');
        const QString name = decoded(equals < 0 ? item : item.left(equals)).toLower();
        if (table.contains(name))
            continue;
        if (equals < 0) {
            table.insert(name, std::nullopt);
            continue;
        }
        // A plus sign is a space only as written; one that was percent-encoded stays a plus sign.
        QByteArray value = item.mid(equals + 1);
        value.replace('+', ' ');
        table.insert(name, decoded(value));
    }
    return table;
}

std::optional<QString> parameter(const QueryTable& table, const QString& name) {
    const auto found = table.constFind(name);
    if (found == table.constEnd() || !*found)
        return std::nullopt;
    return found->value().trimmed();
}

bool showFlag(const QueryTable& table) {
    const auto found = table.constFind(QStringLiteral("show"));
    if (found == table.constEnd())
        return false;
    if (!*found)
        return true;
    const QString value = found->value().trimmed().toLower();
    return value.isEmpty() || value == u"true" || value == u"1" || value == u"yes";
}

std::optional<QString> trimmed(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

bool containsIgnoringCase(const QStringList& list, const QString& text) {
    return list.contains(text, Qt::CaseInsensitive);
}

// A whole name first, else the one name the text begins.
std::optional<CaptureLocation> resolveName(const QString& typed,
                                           const std::vector<const CaptureTarget*>& candidates) {
    const QString wanted = typed.toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const CaptureTarget* target : candidates) {
        if (target->name.toLower() == wanted)
            return target->location;
    }
    const CaptureTarget* only = nullptr;
    for (const CaptureTarget* target : candidates) {
        if (!target->name.toLower().startsWith(wanted))
            continue;
        if (only)
            return std::nullopt;
        only = target;
    }
    return only ? std::optional(only->location) : std::nullopt;
}

std::optional<DayDate> dayFrom(const std::optional<QString>& text, const DayDate& today,
                               const Calendar& calendar) {
    if (!text)
        return std::nullopt;
    if (const auto day = DayDate::fromText(*text))
        return day;
    if (const auto resolved = NaturalLanguageDate::resolve(*text, today, calendar, Weekday::monday))
        return resolved->day;
    return std::nullopt;
}

bool spellableTag(const QString& tag) {
    for (const QChar c : tag) {
        if (c.isSpace() || c == u'#' || c == u',' || c == u'(' || c == u')')
            return false;
    }
    return true;
}

// The link as its writer most likely wrote it. Reading a link with a "%" not followed by two hex digits,
// Qt escapes every "%" in it as "%25"; where each "%" of the encoded form is such an escape and taking
// them back leaves a stray "%", that is what happened, and the text before it is read instead.
QString writtenForm(const QUrl& url) {
    const QString encoded = url.toString(QUrl::FullyEncoded);
    QString restored;
    restored.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != u'%') {
            restored += encoded[i];
            continue;
        }
        if (encoded.mid(i + 1, 2) != u"25")
            return encoded;
        restored += u'%';
        i += 2;
    }
    for (qsizetype i = 0; i < restored.size(); ++i) {
        if (restored[i] == u'%' && !escapeAt(restored, i))
            return restored;
    }
    return encoded;
}

} // namespace

std::optional<URLCaptureRequest> URLCaptureRequest::parse(const QUrl& url,
                                                          const std::vector<CaptureTarget>& targets,
                                                          const DayDate& today, const Calendar& calendar) {
    return parse(writtenForm(url), targets, today, calendar);
}

std::optional<URLCaptureRequest> URLCaptureRequest::parse(const QString& text,
                                                          const std::vector<CaptureTarget>& targets,
                                                          const DayDate& today, const Calendar& calendar) {
    // Scheme and host read the same however the query is written; the query is read from the text.
    const QUrl url(text);
    if (url.scheme().isEmpty() || url.scheme().toLower() != scheme())
        return std::nullopt;
    if (url.host().isEmpty() || url.host().toLower() != host())
        return std::nullopt;
    QueryTable table;
    const qsizetype question = text.indexOf(u'?');
    if (const qsizetype fragment = text.indexOf(u'#');
        question >= 0 && (fragment < 0 || question < fragment)) {
        const qsizetype hash = text.indexOf(u'#', question);
        table = queryTable(text.mid(question + 1, hash < 0 ? -1 : hash - question - 1).toUtf8());
    }
    const bool show = showFlag(table);
    QStringList tags;
    if (const auto written = parameter(table, QStringLiteral("tags")))
        tags = normalizedTags(written->split(QLatin1Char(','), Qt::SkipEmptyParts));
    const Parameters parameters{parameter(table, QStringLiteral("title")),
                                parameter(table, QStringLiteral("notes")),
                                tags,
                                parameter(table, QStringLiteral("list")),
                                parameter(table, QStringLiteral("project")),
                                parameter(table, QStringLiteral("area")),
                                parameter(table, QStringLiteral("when")),
                                parameter(table, QStringLiteral("deadline"))};
    return make(parameters, show, targets, today, calendar);
}

URLCaptureRequest URLCaptureRequest::make(const Parameters& parameters, bool show,
                                          const std::vector<CaptureTarget>& targets, const DayDate& today,
                                          const Calendar& calendar) {
    URLCaptureRequest request;
    request.title = TaskTextBounds::title(parameters.title.value_or(QString()).trimmed());
    request.titleParse = CaptureGrammar::parse(request.title, targets, today, calendar, Weekday::monday);
    if (const auto notes = trimmed(parameters.notes); notes && !notes->isEmpty())
        request.notes = TaskTextBounds::notes(*notes);

    bool listNamesInbox = false;
    if (const auto list = trimmed(parameters.list)) {
        const QString word = list->toLower();
        request.box = captureBoxFromRaw(word);
        listNamesInbox = word == u"inbox";
    }

    std::vector<const CaptureTarget*> projects;
    std::vector<const CaptureTarget*> others;
    for (const CaptureTarget& target : targets)
        (target.location.asProject() ? projects : others).push_back(&target);
    if (const auto project = trimmed(parameters.project))
        request.location = resolveName(*project, projects);
    if (!request.location) {
        if (const auto area = trimmed(parameters.area))
            request.location = resolveName(*area, others);
    }
    if (!request.location && listNamesInbox)
        request.location = CaptureLocation::inbox();

    request.startDate = dayFrom(trimmed(parameters.when), today, calendar);
    request.dueDate = dayFrom(trimmed(parameters.deadline), today, calendar);
    request.tags = parameters.tags;
    request.show = show;
    return request;
}

QStringList URLCaptureRequest::normalizedTags(const QStringList& tags) {
    QStringList kept;
    for (const QString& tag : tags) {
        const QString name = tag.trimmed();
        if (!name.isEmpty() && !containsIgnoringCase(kept, name))
            kept.append(name);
    }
    return kept;
}

CaptureParse URLCaptureRequest::parse() const {
    CaptureParse merged = titleParse;
    for (const QString& tag : tags) {
        if (!containsIgnoringCase(merged.tags, tag))
            merged.tags.append(tag);
    }
    if (notes) {
        merged.notes = titleParse.notes ? *notes + QStringLiteral("\n\n") + *titleParse.notes : *notes;
    }
    if (location)
        merged.location = location;
    if (box)
        merged.box = box;
    if (startDate)
        merged.startDate = startDate;
    if (dueDate)
        merged.dueDate = dueDate;
    return merged;
}

CaptureDestination URLCaptureRequest::seed() const {
    if (location)
        return {location, box};
    return {box ? std::nullopt : std::optional(CaptureLocation::inbox()), box};
}

bool URLCaptureRequest::opensPanel() const {
    return show || titleParse.title.isEmpty();
}

QString URLCaptureRequest::prefill() const {
    QStringList parts{title};
    for (const QString& tag : tags) {
        if (!containsIgnoringCase(titleParse.tags, tag) && spellableTag(tag))
            parts.append(QLatin1Char('#') + tag);
    }
    if (box && !titleParse.box)
        parts.append(QLatin1Char('@') + toRaw(*box));
    if (startDate && !titleParse.startDate)
        parts.append(QStringLiteral("defer:") + startDate->description());
    if (dueDate && !titleParse.dueDate)
        parts.append(dueDate->description());
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

URLCaptureRequest::PanelFill URLCaptureRequest::panelFill() const {
    PanelFill fill{prefill(), notes, {}, seed()};
    for (const QString& tag : tags) {
        if (!containsIgnoringCase(titleParse.tags, tag) && !spellableTag(tag))
            fill.tags.append(tag);
    }
    return fill;
}

size_t qHash(const URLCaptureRequest::Parameters& parameters, size_t seed) {
    size_t hash = hashOptional(seed, parameters.title);
    hash = hashOptional(hash, parameters.notes);
    hash = qHashMulti(hash, parameters.tags);
    hash = hashOptional(hash, parameters.list);
    hash = hashOptional(hash, parameters.project);
    hash = hashOptional(hash, parameters.area);
    hash = hashOptional(hash, parameters.when);
    return hashOptional(hash, parameters.deadline);
}

size_t qHash(const URLCaptureRequest& request, size_t seed) {
    size_t hash = qHashMulti(seed, request.title, request.titleParse, request.tags);
    hash = hashOptional(hash, request.notes);
    hash = hashOptional(hash, request.startDate);
    hash = hashOptional(hash, request.dueDate);
    hash = hashOptional(hash, request.box ? std::optional(static_cast<int>(*request.box)) : std::nullopt);
    hash = hashOptional(hash, request.location);
    return qHashMulti(hash, request.show);
}

} // namespace vorlenk
