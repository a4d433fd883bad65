#include "VorlenkCore/Mutations/ContentChoices.h"

namespace vorlenk {

QString toRaw(RemainingTasks value) {
    return value == RemainingTasks::complete ? QStringLiteral("complete") : QStringLiteral("delete");
}

std::optional<RemainingTasks> remainingTasksFromRaw(QStringView raw) {
    if (raw == u"complete")
        return RemainingTasks::complete;
    if (raw == u"delete")
        return RemainingTasks::remove;
    return std::nullopt;
}

QString toRaw(DeleteContents value) {
    return value == DeleteContents::keep ? QStringLiteral("keep") : QStringLiteral("delete");
}

std::optional<DeleteContents> deleteContentsFromRaw(QStringView raw) {
    if (raw == u"keep")
        return DeleteContents::keep;
    if (raw == u"delete")
        return DeleteContents::remove;
    return std::nullopt;
}

QString toRaw(TrashContents value) {
    return value == TrashContents::trash ? QStringLiteral("trash") : QStringLiteral("keep");
}

std::optional<TrashContents> trashContentsFromRaw(QStringView raw) {
    if (raw == u"trash")
        return TrashContents::trash;
    if (raw == u"keep")
        return TrashContents::keep;
    return std::nullopt;
}

} // namespace vorlenk
