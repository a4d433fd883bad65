/*
 * Turns a "task" row into a TaskItem and back. Both decoding entry points end in decodeTask, which
 * takes the column positions from TaskColumns and then reads each field by index; they differ only
 * in whether a SharedRowTexts is passed. With one, ids, start and due days and tag lists go
 * through it, so that rows repeating the same stored text share the result; with a null pointer
 * each row is read on its own. Columns that do not hold text take the plain RowColumns path in
 * both cases. Encoding writes the same set of fields by column name.
 */
#include "VorlenkCore/Database/Rows/TaskItemRow.h"

#include "VorlenkCore/Database/Rows/ColumnName.h"
#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/SharedRowTexts.h"

namespace vorlenk {

const QString TableRecord<TaskItem>::table = TaskItem::tableName;
const QStringList TableRecord<TaskItem>::primaryKey{TaskItem::Field::id};

namespace {

// Where each of a task's columns stands in a statement's rows: found by name at the statement's first
// row, then every row is read by index.
struct TaskColumns {
    // One position for each field that decodeTask reads. A new task column needs a member here, an
    // entry in of(), a read in decodeTask and a write in encode, as well as a migration that adds
    // it to the table.
    int id, title, notes, isCompleted, completion, completedAt, startDate, dueDate, isFlagged, isInInbox,
        isInToday, isAnytime, isInSomedayMaybe, isWaitingFor, isDelegated, isLogged, isTrashed, trashedAt,
        trashedBatchId, isTemplate, templateId, instanceNumber, recurrence, occurrenceDate, areaId, projectId,
        parentId, tagIds, order, type, loggedAreaName, loggedProjectName, loggedParentTitle,
        copyAttachmentsFrom, optionsJSON, ruleRev, ruleAckedRev, ruleCreatePending, createdAt, updatedAt;

    static TaskColumns of(const Row& row) {
        using Field = TaskItem::Field;
        // Designated initialisers have to follow the declaration order of the members. One left
        // out would still compile and be 0, so its field would quietly be read from the first
        // column of the row.
        return {
            .id = row.index(Field::id),
            .title = row.index(Field::title),
            .notes = row.index(Field::notes),
            .isCompleted = row.index(Field::isCompleted),
            .completion = row.index(Field::completion),
            .completedAt = row.index(Field::completedAt),
            .startDate = row.index(Field::startDate),
            .dueDate = row.index(Field::dueDate),
            .isFlagged = row.index(Field::isFlagged),
            .isInInbox = row.index(Field::isInInbox),
            .isInToday = row.index(Field::isInToday),
            .isAnytime = row.index(Field::isAnytime),
            .isInSomedayMaybe = row.index(Field::isInSomedayMaybe),
            .isWaitingFor = row.index(Field::isWaitingFor),
            .isDelegated = row.index(Field::isDelegated),
            .isLogged = row.index(Field::isLogged),
            .isTrashed = row.index(Field::isTrashed),
            .trashedAt = row.index(Field::trashedAt),
            .trashedBatchId = row.index(Field::trashedBatchId),
            .isTemplate = row.index(Field::isTemplate),
            .templateId = row.index(Field::templateId),
            .instanceNumber = row.index(Field::instanceNumber),
            .recurrence = row.index(Field::recurrence),
            .occurrenceDate = row.index(Field::occurrenceDate),
            .areaId = row.index(Field::areaId),
            .projectId = row.index(Field::projectId),
            .parentId = row.index(Field::parentId),
            .tagIds = row.index(Field::tagIds),
            .order = row.index(Field::order),
            .type = row.index(Field::type),
            .loggedAreaName = row.index(Field::loggedAreaName),
            .loggedProjectName = row.index(Field::loggedProjectName),
            .loggedParentTitle = row.index(Field::loggedParentTitle),
            .copyAttachmentsFrom = row.index(Field::copyAttachmentsFrom),
            .optionsJSON = row.index(Field::optionsJSON),
            .ruleRev = row.index(Field::ruleRev),
            .ruleAckedRev = row.index(Field::ruleAckedRev),
            .ruleCreatePending = row.index(Field::ruleCreatePending),
            .createdAt = row.index(Field::createdAt),
            .updatedAt = row.index(Field::updatedAt),
        };
    }
};

// An id read through the shared texts when there are any and the column holds text; every other value
// is read, or refused, as without them.
template <class Record> std::optional<ID<Record>> optionalId(const Row& row, int index, SharedRowTexts* ids) {
    // The null check comes first because plain decoding passes no shared texts. A NULL column
    // yields no text bytes, so it falls through to the ordinary optional read and does not become
    // an id with an empty text.
    if (ids) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index))
            return ID<Record>(ids->text(*utf8));
    }
    return RowColumns::optional<ID<Record>>(row, index);
}

// A reference to another record, one stored id shared by every row of the read naming it.
template <class Record> SharedOptional<ID<Record>> sharedId(const Row& row, int index, SharedRowTexts* ids) {
    // Unlike optionalId, which builds a new ID around a shared text, this hands back the shared
    // optional itself, so rows in the same project can hold one stored id between them.
    if (ids) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index))
            return ids->shared<ID<Record>>(*utf8);
    }
    return RowColumns::optional<ID<Record>>(row, index);
}

// A day, one stored day shared by every row of the read holding the same text: a workspace's days repeat.
SharedOptional<DayDate> sharedDay(const Row& row, int index, SharedRowTexts* ids) {
    if (ids) {
        // The stored text is the key, and the function passed along makes the value for it. That
        // function parses the column through the row and ignores the text it is handed, so a day
        // is read by the same rules with or without sharing.
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index))
            return ids->made<SharedOptional<DayDate>>(*utf8, [&](const IdText&) {
                return SharedOptional<DayDate>(RowColumns::optional<DayDate>(row, index));
            });
    }
    return RowColumns::optional<DayDate>(row, index);
}

// Differs from optionalId only in its last step: a column without text goes to the required read,
// which has no empty result to return.
template <class Record> ID<Record> requiredId(const Row& row, int index, SharedRowTexts* ids) {
    if (ids) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index))
            return ID<Record>(ids->text(*utf8));
    }
    return RowColumns::required<ID<Record>>(row, index);
}

// A list of ids as the writers store it, strings between commas with nothing to unescape ("[\"a\",\"b\"]"),
// split into texts without the JSON parser; none for any other text, which the parser reads as before.
std::optional<std::vector<ID<Tag>>> plainIdList(QByteArrayView json, SharedRowTexts& ids) {
    // The length is tested first because front() and back() need at least one byte, and a lone "["
    // must not count as both brackets. "[]" passes, skips the loop and gives an empty list, which
    // is not the same as no result.
    if (json.size() < 2 || json.front() != '[' || json.back() != ']')
        return std::nullopt;
    std::vector<ID<Tag>> result;
    // For ["a","b"], nine bytes long, the scan starts at 1 and end is 8, the closing bracket. The
    // first pass cuts one byte at 2, steps over the comma at 4 and goes on at 5; the second cuts
    // one byte at 6 and stops at 8.
    qsizetype at = 1;
    const qsizetype end = json.size() - 1;
    while (at < end) {
        // Anything but an opening quote here, such as the space in ["a", "b"] or a number, leaves
        // the whole text to the parser; ids already collected are dropped with the local list.
        if (json[at] != '"')
            return std::nullopt;
        const qsizetype from = ++at;
        while (at < end && json[at] != '"') {
            const auto byte = static_cast<unsigned char>(json[at]);
            // A backslash would need unescaping, and JSON does not allow raw control characters
            // inside a string, so both are left to the parser. The cast to unsigned keeps UTF-8
            // bytes from 0x80 up from comparing as negative and being taken for control
            // characters.
            if (byte == '\\' || byte < 0x20)
                return std::nullopt;
            ++at;
        }
        // The string ran into the closing bracket without an ending quote, as in ["a].
        if (at >= end)
            return std::nullopt;
        result.emplace_back(ids.text(json.sliced(from, at - from)));
        ++at;
        // After a string only the end or a comma may follow. The increment inside the condition
        // steps over the comma, and reaching the end right after it means a trailing comma, as in
        // ["a",], which is refused as well.
        if (at < end && (json[at] != ',' || ++at == end))
            return std::nullopt;
    }
    return result;
}

// Shares on two levels: the whole list under its JSON text, and each id in it under its own bytes.
// Two rows with the same tags in a different order have different JSON, so they get separate lists
// whose ids still share their texts.
SharedList<ID<Tag>> tagIdsOf(const Row& row, int index, SharedRowTexts* ids) {
    if (ids) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index)) {
            // The rows that name the same tags share one stored list.
            return ids->made<SharedList<ID<Tag>>>(*utf8, [&](const IdText&) -> SharedList<ID<Tag>> {
                // The quick split is tried first; an empty optional means the text has another
                // form, not that the list is empty.
                if (auto plain = plainIdList(*utf8, *ids))
                    return std::move(*plain);
                // Reads the column again through the row, so escaped, spaced or malformed text
                // meets the same parser as a read without sharing.
                std::vector<ID<Tag>> parsed = RowColumns::requiredJson<std::vector<ID<Tag>>>(row, index);
                // Rare: shared all the same, through the bytes of each.
                for (ID<Tag>& tag : parsed)
                    tag.rawValue = ids->text(tag.rawValue.toUtf8());
                return parsed;
            });
        }
    }
    return RowColumns::requiredJson<std::vector<ID<Tag>>>(row, index);
}

// The one place where a row becomes a task. `ids` may be null, and the shared and unshared reads
// must give equal tasks, so a new field belongs here and not in one of the two public functions.
TaskItem decodeTask(const Row& row, SharedRowTexts* ids) {
    using namespace RowColumns;
    // The positions belong to the statement's result columns, so they hold for its later rows too;
    // looking up forty names for each row would repeat the same work.
    const TaskColumns& at = row.layout<TaskColumns>(&TaskColumns::of);
    TaskItem task;
    task.id = requiredId<TaskItem>(row, at.id, ids);
    task.title = required<QString>(row, at.title);
    task.notes = optional<QString>(row, at.notes);
    task.isCompleted = required<bool>(row, at.isCompleted);
    task.completion = required<double>(row, at.completion);
    task.completedAt = optional<QDateTime>(row, at.completedAt);
    // Only the start and due days go through the shared texts; the occurrence date below is read
    // on its own for each row.
    task.startDate = sharedDay(row, at.startDate, ids);
    task.dueDate = sharedDay(row, at.dueDate, ids);
    task.isFlagged = required<bool>(row, at.isFlagged);
    task.isInInbox = required<bool>(row, at.isInInbox);
    task.isInToday = required<bool>(row, at.isInToday);
    task.isAnytime = required<bool>(row, at.isAnytime);
    task.isInSomedayMaybe = required<bool>(row, at.isInSomedayMaybe);
    task.isWaitingFor = required<bool>(row, at.isWaitingFor);
    task.isDelegated = required<bool>(row, at.isDelegated);
    task.isLogged = required<bool>(row, at.isLogged);
    task.isTrashed = required<bool>(row, at.isTrashed);
    // Fields kept in `rare` are written through set() with a member pointer, while encode reads
    // them back through the arrow operator.
    task.rare.set(&TaskRareFields::trashedAt, optional<QDateTime>(row, at.trashedAt));
    task.rare.set(&TaskRareFields::trashedBatchId, optional<QString>(row, at.trashedBatchId));
    task.isTemplate = required<bool>(row, at.isTemplate);
    task.rare.set(&TaskRareFields::templateId, optionalId<TaskItem>(row, at.templateId, ids));
    task.rare.set(&TaskRareFields::instanceNumber, optional<qint64>(row, at.instanceNumber));
    // The repeat rule is stored as JSON text and may be NULL, unlike the tag list below, whose
    // column is NOT NULL with '[]' as its default.
    task.rare.set(&TaskRareFields::recurrence, optionalJson<RecurrenceRule>(row, at.recurrence));
    task.rare.set(&TaskRareFields::occurrenceDate, optional<DayDate>(row, at.occurrenceDate));
    task.areaId = sharedId<Area>(row, at.areaId, ids);
    task.projectId = sharedId<Project>(row, at.projectId, ids);
    task.parentId = sharedId<TaskItem>(row, at.parentId, ids);
    task.tagIds = tagIdsOf(row, at.tagIds, ids);
    task.order = rank(row, at.order);
    task.type = required<TaskType>(row, at.type);
    task.rare.set(&TaskRareFields::loggedAreaName, optional<QString>(row, at.loggedAreaName));
    task.rare.set(&TaskRareFields::loggedProjectName, optional<QString>(row, at.loggedProjectName));
    task.rare.set(&TaskRareFields::loggedParentTitle, optional<QString>(row, at.loggedParentTitle));
    task.rare.set(&TaskRareFields::copyAttachmentsFrom,
                  optional<AttachmentCopySource>(row, at.copyAttachmentsFrom));
    task.rare.set(&TaskRareFields::optionsJSON, optional<QString>(row, at.optionsJSON));
    // Both revisions are required reads although they live among the rare fields: their columns
    // are NOT NULL with a default of 0, so a task without a rule still has numbers here.
    task.rare.set(&TaskRareFields::ruleRev, required<qint64>(row, at.ruleRev));
    task.rare.set(&TaskRareFields::ruleAckedRev, required<qint64>(row, at.ruleAckedRev));
    task.ruleCreatePending = required<bool>(row, at.ruleCreatePending);
    task.createdAt = required<QDateTime>(row, at.createdAt);
    task.updatedAt = required<QDateTime>(row, at.updatedAt);
    return task;
}

} // namespace

TaskItem TableRecord<TaskItem>::decode(const Row& row) {
    return decodeTask(row, nullptr);
}

// The caller keeps `ids` for the length of the read and passes the same one for each row; a new
// one for every row would find nothing to share.
TaskItem TableRecord<TaskItem>::decodeSharing(const Row& row, SharedRowTexts& ids) {
    return decodeTask(row, &ids);
}

// Writes the fields that decodeTask reads, each under its column's name, so the order of the calls
// does not have to match the table. Absent optionals are passed on like any other value and not
// skipped, so clearing a field reaches the row. The repeat rule and the tag list go through
// setJson to match the JSON reads.
void TableRecord<TaskItem>::encode(const TaskItem& task, RowValues& values) {
    using Field = TaskItem::Field;
    values.set(columnName<Field::id>(), task.id)
        .set(columnName<Field::title>(), task.title)
        .set(columnName<Field::notes>(), task.notes)
        .set(columnName<Field::isCompleted>(), task.isCompleted)
        .set(columnName<Field::completion>(), task.completion)
        .set(columnName<Field::completedAt>(), task.completedAt)
        .set(columnName<Field::startDate>(), task.startDate)
        .set(columnName<Field::dueDate>(), task.dueDate)
        .set(columnName<Field::isFlagged>(), task.isFlagged)
        .set(columnName<Field::isInInbox>(), task.isInInbox)
        .set(columnName<Field::isInToday>(), task.isInToday)
        .set(columnName<Field::isAnytime>(), task.isAnytime)
        .set(columnName<Field::isInSomedayMaybe>(), task.isInSomedayMaybe)
        .set(columnName<Field::isWaitingFor>(), task.isWaitingFor)
        .set(columnName<Field::isDelegated>(), task.isDelegated)
        .set(columnName<Field::isLogged>(), task.isLogged)
        .set(columnName<Field::isTrashed>(), task.isTrashed)
        .set(columnName<Field::trashedAt>(), task.rare->trashedAt)
        .set(columnName<Field::trashedBatchId>(), task.rare->trashedBatchId)
        .set(columnName<Field::isTemplate>(), task.isTemplate)
        .set(columnName<Field::templateId>(), task.rare->templateId)
        .set(columnName<Field::instanceNumber>(), task.rare->instanceNumber)
        .setJson(columnName<Field::recurrence>(), std::optional<RecurrenceRule>(task.rare->recurrence))
        .set(columnName<Field::occurrenceDate>(), task.rare->occurrenceDate)
        .set(columnName<Field::areaId>(), task.areaId)
        .set(columnName<Field::projectId>(), task.projectId)
        .set(columnName<Field::parentId>(), task.parentId)
        .setJson(columnName<Field::tagIds>(), task.tagIds)
        .set(columnName<Field::order>(), task.order)
        .set(columnName<Field::type>(), task.type)
        .set(columnName<Field::loggedAreaName>(), task.rare->loggedAreaName)
        .set(columnName<Field::loggedProjectName>(), task.rare->loggedProjectName)
        .set(columnName<Field::loggedParentTitle>(), task.rare->loggedParentTitle)
        .set(columnName<Field::copyAttachmentsFrom>(), task.rare->copyAttachmentsFrom)
        .set(columnName<Field::optionsJSON>(), task.rare->optionsJSON)
        .set(columnName<Field::ruleRev>(), task.rare->ruleRev)
        .set(columnName<Field::ruleAckedRev>(), task.rare->ruleAckedRev)
        .set(columnName<Field::ruleCreatePending>(), task.ruleCreatePending)
        .set(columnName<Field::createdAt>(), task.createdAt)
        .set(columnName<Field::updatedAt>(), task.updatedAt);
}

} // namespace vorlenk
