/*
 * Turns editor fields into text tokens and back, so that a field can travel as a plain string, and
 * hashes them. Both directions read one table of names, and carriesId() settles for both whether a
 * colon and an id follow the name.
 */
#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QHash>
#include <array>
#include <utility>

namespace vorlenk {

namespace {

using FieldKind = EditorField::Kind;

constexpr std::array<std::pair<FieldKind, const char*>, 19> names{{
    {FieldKind::title, "title"},
    {FieldKind::notesPreview, "notesPreview"},
    {FieldKind::notes, "notes"},
    {FieldKind::when, "when"},
    {FieldKind::deadline, "deadline"},
    {FieldKind::tags, "tags"},
    {FieldKind::options, "options"},
    {FieldKind::recurrence, "recurrence"},
    {FieldKind::flag, "flag"},
    {FieldKind::subtask, "subtask"},
    {FieldKind::reminderDate, "reminderDate"},
    {FieldKind::reminderMessage, "reminderMessage"},
    {FieldKind::addReminder, "addReminder"},
    {FieldKind::seriesStrip, "seriesStrip"},
    {FieldKind::attachments, "attachments"},
    {FieldKind::attach, "attach"},
    {FieldKind::ring, "ring"},
    {FieldKind::tagChips, "tagChips"},
    {FieldKind::removeReminder, "removeReminder"},
}};

} // namespace

bool EditorField::carriesId(FieldKind kind) {
    return kind == FieldKind::subtask || kind == FieldKind::reminderDate ||
           kind == FieldKind::reminderMessage || kind == FieldKind::removeReminder;
}

// An id set on a kind that carries none is left out of the token, so it does not come back from
// fromToken().
QString EditorField::token() const {
    for (const auto& [k, name] : names)
        if (k == kind)
            return carriesId(kind) ? QString::fromLatin1(name) + u':' + id : QString::fromLatin1(name);
    return {};
}

std::optional<EditorField> EditorField::fromToken(const QString& token) {
    // Split at the first colon, so an id may hold colons itself: "subtask:a:b" gives the id "a:b".
    const qsizetype colon = token.indexOf(u':');
    const QString name = colon < 0 ? token : token.left(colon);
    const QString id = colon < 0 ? QString() : token.mid(colon + 1);
    for (const auto& [kind, raw] : names) {
        if (name != QLatin1String(raw))
            continue;
        // The colon has to match the kind: "title:" and "subtask" are refused, and so is
        // "subtask:" with its empty id.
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
