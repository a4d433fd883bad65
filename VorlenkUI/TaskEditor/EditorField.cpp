#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QHash>
#include <array>
#include <utility>

namespace vorlenk {

namespace {

using EditorFieldKind = EditorField::Kind;

constexpr std::array<std::pair<EditorFieldKind, const char*>, 16> names{{
    {EditorFieldKind::title, "title"},
    {EditorFieldKind::notesPreview, "notesPreview"},
    {EditorFieldKind::notes, "notes"},
    {EditorFieldKind::when, "when"},
    {EditorFieldKind::deadline, "deadline"},
    {EditorFieldKind::tags, "tags"},
    {EditorFieldKind::options, "options"},
    {EditorFieldKind::recurrence, "recurrence"},
    {EditorFieldKind::flag, "flag"},
    {EditorFieldKind::subtask, "subtask"},
    {EditorFieldKind::reminderDate, "reminderDate"},
    {EditorFieldKind::reminderMessage, "reminderMessage"},
    {EditorFieldKind::addReminder, "addReminder"},
    {EditorFieldKind::seriesStrip, "seriesStrip"},
    {EditorFieldKind::attachments, "attachments"},
    {EditorFieldKind::attach, "attach"},
}};

} // namespace

bool EditorField::carriesId(EditorFieldKind kind) {
    return kind == EditorFieldKind::subtask || kind == EditorFieldKind::reminderDate ||
           kind == EditorFieldKind::reminderMessage;
}

QString EditorField::token() const {
    for (const auto& [k, name] : names)
        if (k == kind)
            return carriesId(kind) ? QString::fromLatin1(name) + u':' + id : QString::fromLatin1(name);
    return {};
}

std::optional<EditorField> EditorField::fromToken(const QString& token) {
    const qsizetype colon = token.indexOf(u':');
    const QString name = colon < 0 ? token : token.left(colon);
    const QString id = colon < 0 ? QString() : token.mid(colon + 1);
    for (const auto& [kind, raw] : names) {
        if (name != QLatin1String(raw))
            continue;
        if (carriesId(kind) != (colon >= 0) || (carriesId(kind) && id.isEmpty()))
            return std::nullopt;
        return EditorField{kind, id};
    }
    return std::nullopt;
}

size_t qHash(const EditorField& field, size_t seed) {
    return qHashMulti(seed, int(field.kind), field.id);
}

} // namespace vorlenk
