/*
 * Keeps the answers in two structures that must stay in step: a hash from key to task for lookup,
 * and a list of the same keys by age, which decides what is dropped and the order written out. The
 * constructor fills both from a JSON array, remember() changes both and then rewrites the file,
 * and find() looks in memory only. Without a path, read() and write() return at once and the rest
 * works the same.
 */
#include "Vorlenk/Automation/AnsweredAdds.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Identifiers/NameBasedIdentifier.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

#include <QLoggingCategory>
#include <algorithm>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(answersLog, "vorlenk.app")

const QString keyField = QStringLiteral("key");
const QString idField = QStringLiteral("id");
const QString titleField = QStringLiteral("title");
// A full file of the longest titles and keys fits many times over; a larger one is not read.
constexpr qint64 sizeLimit = 64 << 20;

// Every keyed task's identifier depends on this value: with another one, a repeated key would give
// a different identifier and no longer lead to the task made earlier.
QUuid keyedAddNamespace() {
    static const QUuid ns = QUuid::fromString(QStringLiteral("4cb55550-14df-4ad0-a7aa-87ce9c1e85b7"));
    return ns;
}

} // namespace

QString AnsweredAdds::taskId(const QString& key) {
    return NameBasedIdentifier::text(NameBasedIdentifier::uuidV5(keyedAddNamespace(), key));
}

// Raised to at least 1: with a capacity of 0, remember() would drop the very answer it had just
// inserted.
AnsweredAdds::AnsweredAdds(std::optional<QString> path, qsizetype capacity)
    : path_(std::move(path)), capacity_(std::max<qsizetype>(capacity, 1)) {
    read();
}

std::optional<TaskEntity> AnsweredAdds::find(const QString& key) const {
    const auto found = answers_.constFind(key);
    if (found == answers_.constEnd())
        return std::nullopt;
    return *found;
}

// A repeated key moves to the newest place and takes the new task. With capacity 2 and keys a, b,
// remembering a again gives b, a; remembering c then drops b and leaves a, c.
void AnsweredAdds::remember(const QString& key, const TaskEntity& task) {
    if (answers_.contains(key))
        keys_.removeOne(key);
    answers_.insert(key, task);
    keys_ << key;
    while (keys_.size() > capacity_)
        answers_.remove(keys_.takeFirst());
    write();
}

void AnsweredAdds::read() {
    if (!path_)
        return;
    const OutsideFile file = OutsideFile::read(*path_, sizeLimit);
    if (file.status == OutsideFile::Status::missing)
        return;
    if (!file.isRead()) {
        qCWarning(answersLog, "Answered adds unreadable, starting without them: %s",
                  qUtf8Printable(file.reason));
        return;
    }
    try {
        const JsonValue value = CanonicalJson::parse(QByteArrayView(file.bytes));
        if (!value.isArray())
            throw JsonError::wrongType(QStringLiteral("answers"), QStringLiteral("array"));
        for (const JsonValue& entry : value.toArray()) {
            const JsonObject& answer = entry.toObject();
            const QString key = answer.value(keyField).toString();
            const QString id = answer.value(idField).toString();
            // Of two entries with the same key the first in the file wins, so keys_ never lists a
            // key twice.
            if (key.isEmpty() || id.isEmpty() || answers_.contains(key))
                continue;
            answers_.insert(key, TaskEntity{id, answer.value(titleField).toString()});
            keys_ << key;
        }
        // The file may hold more keys than this capacity allows; the oldest stand at the front and
        // go first.
        while (keys_.size() > capacity_)
            answers_.remove(keys_.takeFirst());
    } catch (const JsonError& error) {
        // The error can come partway through the array, so the entries taken in before it are
        // dropped from both structures.
        answers_.clear();
        keys_.clear();
        qCWarning(answersLog, "Answered adds unreadable, starting without them: %s", error.what());
    }
}

void AnsweredAdds::write() const {
    if (!path_)
        return;
    JsonArray array;
    array.reserve(keys_.size());
    for (const QString& key : keys_) {
        const TaskEntity& task = answers_[key];
        JsonObject answer;
        answer.insert(keyField, key);
        answer.insert(idField, task.id);
        answer.insert(titleField, task.title);
        array.append(std::move(answer));
    }
    // Whole or not at all, but not flushed to the disk: the file must outlive the program, not the
    // machine, and a flush per add would cost the command more than the add itself.
    try {
        AtomicFile::replace(*path_, CanonicalJson::write(array), AtomicFile::Flush::toSystem);
    } catch (const SharedFileError& error) {
        qCWarning(answersLog, "Could not keep the answered adds: %s", error.what());
    }
}

} // namespace vorlenk
