/*
 * Maps the three content choices to their raw texts and back. Each enum has one table that serves
 * both directions, so what toRaw writes is what the matching FromRaw function reads.
 */
#include "VorlenkCore/Mutations/ContentChoices.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// The enumerator is remove, since delete is a C++ keyword, but the text is "delete".
constexpr RawTable<RemainingTasks, 2> remainingTasksTexts{{
    {RemainingTasks::complete, u"complete"},
    {RemainingTasks::remove, u"delete"},
}};

} // namespace

QString toRaw(RemainingTasks value) {
    return rawOf(remainingTasksTexts, value);
}

std::optional<RemainingTasks> remainingTasksFromRaw(QStringView raw) {
    return fromRawOf(remainingTasksTexts, raw);
}

namespace {

constexpr RawTable<DeleteContents, 2> deleteContentsTexts{{
    {DeleteContents::keep, u"keep"},
    {DeleteContents::remove, u"delete"},
}};

} // namespace

QString toRaw(DeleteContents value) {
    return rawOf(deleteContentsTexts, value);
}

std::optional<DeleteContents> deleteContentsFromRaw(QStringView raw) {
    return fromRawOf(deleteContentsTexts, raw);
}

namespace {

// This keep shares its text with DeleteContents::keep, so "keep" alone doesn't say which enum it
// belongs to.
constexpr RawTable<TrashContents, 2> trashContentsTexts{{
    {TrashContents::trash, u"trash"},
    {TrashContents::keep, u"keep"},
}};

} // namespace

QString toRaw(TrashContents value) {
    return rawOf(trashContentsTexts, value);
}

std::optional<TrashContents> trashContentsFromRaw(QStringView raw) {
    return fromRawOf(trashContentsTexts, raw);
}

} // namespace vorlenk
