#include "Platform/Calendar/TodoFolder.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Calendar/IcalSupport.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Log/LogCategories.h"
#include "Platform/Text/Utf8Text.h"
#include "Platform/Util/RawTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUuid>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

const QString displayNameFile = QStringLiteral("displayname");

constexpr RawTable<TodoFolder::Error::Kind, 3> kindTexts{{
    {TodoFolder::Error::Kind::listNotFound, u"no such to-do list"},
    {TodoFolder::Error::Kind::itemNotFound, u"no such to-do"},
    {TodoFolder::Error::Kind::unwritable, u"could not write"},
}};

QString kindText(TodoFolder::Error::Kind kind) {
    return rawOf(kindTexts, kind);
}

// A list folder's or file's name as it may appear in an identifier: one plain path component.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

using Root = std::unique_ptr<icalcomponent, void (*)(icalcomponent*)>;

// Callers hold the libical lock.
Root parse(const QByteArray& bytes) {
    // The parser takes a C string, so it stops at the first zero byte; what a file holds after one
    // of its own is not seen.
    const QByteArray terminated = bytes + '\0';
    // Freeing is a use of libical too, so a caller declares its lock before the Root: locals are
    // destroyed in reverse order, and the lock then goes last.
    return Root(icalparser_parse_string(terminated.constData()), [](icalcomponent* c) {
        if (c)
            icalcomponent_free(c);
    });
}

// The to-do itself: the root when it is one, else its first to-do that overrides no occurrence.
icalcomponent* todoIn(icalcomponent* root) {
    // A null root, from text that did not parse, gives null, so callers test one pointer only. The
    // result still belongs to the root and dies with it.
    if (!root)
        return nullptr;
    if (icalcomponent_isa(root) == ICAL_VTODO_COMPONENT)
        return root;
    // Kept for a file that holds nothing but overrides of single occurrences: the first of them
    // then stands for the to-do.
    icalcomponent* fallback = nullptr;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VTODO_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VTODO_COMPONENT)) {
        if (!icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return c;
        if (!fallback)
            fallback = c;
    }
    return fallback;
}

// Either sign is enough to close a to-do: one with a COMPLETED time counts as done even when its
// STATUS is missing or still says NEEDS-ACTION.
bool isOpen(icalcomponent* todo) {
    const icalproperty_status status = icalcomponent_get_status(todo);
    return status != ICAL_STATUS_COMPLETED && status != ICAL_STATUS_CANCELLED &&
           !icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY);
}

std::optional<QString> presentText(const char* value) {
    const QString text = ical::text(value);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

TodoItem itemOf(icalcomponent* root, icalcomponent* todo, const QString& itemId, const QTimeZone& floating) {
    TodoItem item;
    item.itemId = itemId;
    item.uid = ical::text(icalcomponent_get_uid(todo)).trimmed();
    item.summary = ical::text(icalcomponent_get_summary(todo));
    item.description = presentText(icalcomponent_get_description(todo));
    if (icalproperty* url = icalcomponent_get_first_property(todo, ICAL_URL_PROPERTY))
        item.url = presentText(icalproperty_get_url(url));
    if (icalproperty* due = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY)) {
        const icaltimetype time = icalproperty_get_due(due);
        if (!icaltime_is_null_time(time)) {
            // A DATE value has no time of day, so it stays a calendar day and is not moved through
            // any zone; at most one of dueDate and dueAt is set.
            if (time.is_date)
                item.dueDate = QDate(time.year, time.month, time.day);
            else
                item.dueAt = ical::toInstant({time, ical::zoneNamed(root, due)}, floating);
        }
    }
    for (icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(todo, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        // A trigger holds either a moment or a duration, and a null time means the latter.
        // "TRIGGER:-PT15M" becomes an offset of -900 with `at` left empty.
        TodoItem::Alarm made;
        if (!icaltime_is_null_time(value.time))
            made.at = ical::toInstant({value.time, ical::zoneNamed(root, trigger)}, floating);
        else
            made.offset = icaldurationtype_as_int(value.duration);
        item.alarms.push_back(made);
    }
    if (icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
        item.priority = icalproperty_get_priority(priority);
    item.hasRecurrence = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY) != nullptr;
    if (icalproperty* created = icalcomponent_get_first_property(todo, ICAL_CREATED_PROPERTY)) {
        const icaltimetype time = icalproperty_get_created(created);
        if (!icaltime_is_null_time(time))
            item.created = ical::toInstant({time, ical::zoneNamed(root, created)}, floating);
    }
    return item;
}

// Leaves the to-do with exactly one property of the kind, however many it had. The search starts
// afresh each round because the property found is taken out of the list being walked.
void replaceProperty(icalcomponent* todo, icalproperty_kind kind, icalproperty* made) {
    while (icalproperty* old = icalcomponent_get_first_property(todo, kind)) {
        // Removing only detaches the property, so it is freed by hand; the new one passes to the
        // tree when added.
        icalcomponent_remove_property(todo, old);
        icalproperty_free(old);
    }
    icalcomponent_add_property(todo, made);
}

icaltimetype utcTime(const QDateTime& instant) {
    return icaltime_from_timet_with_zone(time_t(instant.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// Writes the bytes into the file under the name itself, for a folder that takes no new files: only a
// regular file with no other name is opened, never what a symlink points at, a pipe or a file another
// name shares.
bool rewriteInPlace(const QString& path, const QByteArray& bytes) {
    // Neither O_CREAT nor O_TRUNC is passed, so opening leaves the contents alone. O_NOFOLLOW
    // makes a symlink fail, and O_NONBLOCK makes a pipe without a reader fail at once where it
    // would otherwise wait.
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat entry {};
    // The tests run left to right and stop at the first that fails, so the file is emptied only
    // after it has proved to be a regular one with a single link.
    bool written = ::fstat(file, &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_nlink == 1 &&
                   ::ftruncate(file, 0) == 0;
    // A write may take fewer bytes than offered, so the loop goes on from where it stopped; an
    // interrupted call is tried again, and one that takes nothing counts as failure.
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t step = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        written = step > 0;
        done += step;
    }
    written = written && ::fsync(file) == 0;
    // The close comes first in the test so the descriptor is released even when writing has
    // failed.
    return ::close(file) == 0 && written;
}

} // namespace

TodoFolder::Error::Error(Kind kind, const QString& detail)
    : std::runtime_error((kindText(kind) + QStringLiteral(": ") + detail).toStdString()), kind_(kind) {}

std::vector<TodoFolder::List> TodoFolder::lists() const {
    std::vector<List> result;
    const QDir root(root_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!isPlainName(name))
            continue;
        QString title = name;
        QFile file(QDir(root.filePath(name)).filePath(displayNameFile));
        if (file.open(QIODevice::ReadOnly)) {
            const QString stored = utf8Text(file.readAll()).trimmed();
            if (!stored.isEmpty())
                title = stored;
        }
        result.push_back({name, title});
    }
    return result;
}

TodoFolder::List TodoFolder::createList(const QString& title) const {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const QString folder = QDir(root_).filePath(id);
    if (!QDir().mkpath(folder))
        throw Error(Error::Kind::unwritable, folder);
    const QString path = QDir(folder).filePath(displayNameFile);
    try {
        AtomicFile::replace(path, title.toUtf8());
    } catch (const SharedFileError&) {
        throw Error(Error::Kind::unwritable, path);
    }
    return {id, title};
}

std::vector<TodoItem> TodoFolder::openItems(const QString& listId, const QTimeZone& floating) const {
    const QString folder = QDir(root_).filePath(listId);
    if (!isPlainName(listId) || !QFileInfo(folder).isDir())
        throw Error(Error::Kind::listNotFound, listId);
    std::vector<TodoItem> items;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name)) {
        if (!isPlainName(name))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcReminders, "Could not read the to-do %s: %s", qUtf8Printable(file.fileName()),
                      qUtf8Printable(file.errorString()));
            continue;
        }
        const QByteArray bytes = file.readAll();
        // Taken after the file is read and released at the end of each round, so reading the next
        // file does not hold up other users of libical.
        const QMutexLocker lock(&ical::mutex());
        const Root root = parse(bytes);
        icalcomponent* todo = todoIn(root.get());
        if (!todo) {
            qCWarning(lcReminders, "Not a to-do, left out: %s", qUtf8Printable(file.fileName()));
            continue;
        }
        if (isOpen(todo))
            items.push_back(itemOf(root.get(), todo, listId + u'/' + name, floating));
    }
    return items;
}

QString TodoFolder::pathOf(const QString& itemId) const {
    // Splitting at every slash makes "work/a.ics" two parts, while "work/x/a.ics" gives three and
    // is refused; "../a.ics" has two but fails the name test.
    const QStringList parts = itemId.split(u'/');
    if (parts.size() != 2 || !isPlainName(parts[0]) || !isPlainName(parts[1]) ||
        !parts[1].endsWith(QStringLiteral(".ics")))
        throw Error(Error::Kind::itemNotFound, itemId);
    const QString path = QDir(QDir(root_).filePath(parts[0])).filePath(parts[1]);
    if (!QFileInfo(path).isFile())
        throw Error(Error::Kind::itemNotFound, itemId);
    return path;
}

void TodoFolder::remove(const QString& itemId) const {
    const QString path = pathOf(itemId);
    if (!QFile::remove(path))
        throw Error(Error::Kind::unwritable, path);
}

void TodoFolder::complete(const QString& itemId, const QDateTime& now) const {
    const QString path = pathOf(itemId);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Error::Kind::itemNotFound, itemId);
    const QByteArray bytes = file.readAll();
    file.close();
    // Declared outside the block below so the lock is given up before any writing to disk starts.
    QByteArray written;
    {
        const QMutexLocker lock(&ical::mutex());
        const Root root = parse(bytes);
        icalcomponent* todo = todoIn(root.get());
        if (!todo)
            throw Error(Error::Kind::itemNotFound, itemId);
        icalcomponent_set_status(todo, ICAL_STATUS_COMPLETED);
        replaceProperty(todo, ICAL_COMPLETED_PROPERTY, icalproperty_new_completed(utcTime(now)));
        replaceProperty(todo, ICAL_PERCENTCOMPLETE_PROPERTY, icalproperty_new_percentcomplete(100));
        replaceProperty(todo, ICAL_LASTMODIFIED_PROPERTY, icalproperty_new_lastmodified(utcTime(now)));
        const QString uid = ical::text(icalcomponent_get_uid(todo));
        // The _r form hands over memory that is freed here. A null result becomes an empty array,
        // which the check below turns away.
        char* text = icalcomponent_as_ical_string_r(root.get());
        written = QByteArray(text);
        std::free(text);
        // libical serialises some damaged files (a misspelt outer component around a sound to-do) as
        // nothing at all; only a calendar that reads back with the completed to-do replaces the file.
        const Root reread = parse(written);
        icalcomponent* again = todoIn(reread.get());
        if (!reread || icalcomponent_isa(reread.get()) != ICAL_VCALENDAR_COMPONENT || !again ||
            isOpen(again) || ical::text(icalcomponent_get_uid(again)) != uid)
            throw Error(Error::Kind::unwritable, path + QStringLiteral(" (cannot be written back whole)"));
    }
    // Through a temporary file and a rename, so the file is either as it was or completed, and whatever
    // holds the name (a symlink to a file elsewhere) is replaced, never written through. A list folder
    // that takes no new files (where a delete is refused too) still lets the file itself be rewritten in
    // place: the bytes were checked above, so that write holds a whole calendar too.
    std::optional<AtomicFile> out;
    // Only a failure to set up the replacement leads to the in-place write; a failure in the
    // second try block, while writing or committing, is reported and not retried.
    try {
        out.emplace(path);
    } catch (const SharedFileError&) {
        if (!rewriteInPlace(path, written))
            throw Error(Error::Kind::unwritable, path);
        return;
    }
    try {
        out->write(written);
        out->commit();
    } catch (const SharedFileError&) {
        throw Error(Error::Kind::unwritable, path);
    }
}

} // namespace vorlenk
