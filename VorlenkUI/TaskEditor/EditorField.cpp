#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QHash>
#include <array>
#include <utility>

namespace vorlenk {

namespace {

using Kind = EditorField::Kind;

constexpr std::array<std::pair<Kind, const char*>, 16> names{{
    {Kind::title, "title"},
    {Kind::notesPreview, "notesPreview"},
    {Kind::notes, "notes"},
    {Kind::when, "when"},
    {Kind::deadline, "deadline"},
    {Kind::tags, "tags"},
    {Kind::options, "options"},
    {Kind::recurrence, "recurrence"},
    {Kind::flag, "flag"},
    {Kind::subtask, "subtask"},
    {Kind::reminderDate, "reminderDate"},
    {Kind::reminderMessage, "reminderMessage"},
    {Kind::addReminder, "addReminder"},
    {Kind::seriesStrip, "seriesStrip"},
    {Kind::attachments, "attachments"},
    {Kind::attach, "attach"},
}};

} // namespace

bool EditorField::carriesId(Kind kind) {
    return kind == Kind::subtask || kind == Kind::reminderDate || kind == Kind::reminderMessage;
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
