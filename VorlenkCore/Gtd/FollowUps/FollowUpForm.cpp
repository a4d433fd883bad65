/*
 * Converts a follow-up action into the texts a form edits and back again. An absent note or offset
 * becomes an empty text on the way in, and blank text becomes absent on the way out. The round
 * trip is not exact: the title loses its outer blanks, and an offset outside 0 to 365 comes back
 * clamped.
 */
#include "VorlenkCore/Gtd/FollowUps/FollowUpForm.h"

#include "Platform/Text/TextBlanks.h"

#include <QHashFunctions>
#include <algorithm>

namespace vorlenk {

namespace {

std::optional<qint64> offsetDays(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    if (begin == end)
        return std::nullopt;
    qsizetype runEnd = begin;
    while (runEnd < end && (text.at(runEnd).isNumber() || text.at(runEnd) == u'-'))
        ++runEnd;
    bool ok = false;
    // The run takes digits and minus signs in any order, and a run that does not parse gives 0. So
    // "12 days" gives 12, "900" gives 365, "-5" gives 0, and "1-2" fails to parse and gives 0.
    const qint64 number = QStringView(text).mid(begin, runEnd - begin).toLongLong(&ok, 10);
    return ok ? std::clamp<qint64>(number, 0, 365) : 0;
}

} // namespace

FollowUpForm FollowUpForm::of(const std::optional<CreateTaskAction>& given) {
    const CreateTaskAction action = given.value_or(CreateTaskAction::defaultAction());
    return {action.gtd,
            action.title,
            action.notes.value_or(QString()),
            action.inheritProject,
            action.inheritArea,
            action.inheritTags,
            action.flagged,
            action.dueOffsetDays ? QString::number(*action.dueOffsetDays) : QString()};
}

CreateTaskAction FollowUpForm::action() const {
    CreateTaskAction action;
    action.gtd = gtd;
    const QString trimmedTitle = title.trimmed();
    action.title = trimmedTitle.isEmpty() ? QStringLiteral("{title}") : trimmedTitle;
    // Trimming serves only the blank test; notes that hold text are kept as typed, outer blanks
    // included.
    action.notes = notes.trimmed().isEmpty() ? std::nullopt : std::optional(notes);
    action.inheritProject = inheritProject;
    action.inheritArea = inheritArea;
    action.inheritTags = inheritTags;
    action.flagged = flagged;
    action.dueOffsetDays = offsetDays(dueOffsetDays);
    return action;
}

size_t qHash(const FollowUpForm& form, size_t seed) {
    return qHashMulti(seed, int(form.gtd), form.title, form.notes, form.inheritProject, form.inheritArea,
                      form.inheritTags, form.flagged, form.dueOffsetDays);
}

} // namespace vorlenk
