#include "VorlenkCore/Watch/Protocol/PendingCommands.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Notes/NoteDocument.h"
#include "VorlenkCore/Watch/Protocol/WatchEdit.h"
#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

#include <limits>

namespace vorlenk {

namespace {

template <class Case> const Case* as(const WatchCommand* command) {
    return command ? std::get_if<Case>(&command->action) : nullptr;
}

RingAppearance done(bool isFlagged) {
    return {RingState::done, isFlagged, false, std::nullopt, 1.0};
}

} // namespace

const WatchCommand* PendingCommands::entry(const QString& key) const {
    const auto found = entries.constFind(key);
    return found == entries.constEnd() ? nullptr : &*found;
}

std::vector<const WatchCommand*> PendingCommands::byIssue() const {
    std::vector<std::pair<QString, const WatchCommand*>> keyed;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        keyed.emplace_back(it.key(), &it.value());
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->issuedAt != b.second->issuedAt)
            return a.second->issuedAt < b.second->issuedAt;
        return a.first < b.first;
    });
    std::vector<const WatchCommand*> commands;
    for (const auto& [key, command] : keyed)
        commands.push_back(command);
    return commands;
}

bool PendingCommands::retire(const std::optional<QDateTime>& dataGeneratedAt, const QDateTime& now) {
    const qsizetype before = entries.size();
    entries.removeIf([&](const auto& entry) {
        const QDateTime& issued = entry.value().issuedAt;
        return (dataGeneratedAt && *dataGeneratedAt > issued) ||
               issued.msecsTo(now) >= lifetimeSeconds * 1000;
    });
    return entries.size() < before;
}

std::optional<QString> PendingCommands::title(const ID<TaskItem>& task) const {
    const auto* rename = as<WatchCommand::Rename>(entry("title-" + task.rawValue));
    return rename ? WatchEdit::title(rename->to) : std::nullopt;
}

PendingValue<QString> PendingCommands::notes(const ID<TaskItem>& task) const {
    const auto* set = as<WatchCommand::SetNotes>(entry("notes-" + task.rawValue));
    return set ? PendingValue<QString>::orCleared(WatchEdit::notes(set->to)) : PendingValue<QString>::none();
}

QSet<ID<Tag>> PendingCommands::removedTags(const ID<TaskItem>& task) const {
    QSet<ID<Tag>> tags;
    for (const WatchCommand& command : entries) {
        if (const auto* remove = std::get_if<WatchCommand::RemoveTag>(&command.action);
            remove && remove->task == task)
            tags.insert(remove->tag);
    }
    return tags;
}

std::optional<WatchContainer> PendingCommands::container(const ID<TaskItem>& task) const {
    const auto* assign = as<WatchCommand::Assign>(entry("container-" + task.rawValue));
    return assign ? std::optional(assign->to) : std::nullopt;
}

PendingValue<DayDate> PendingCommands::start(const ID<TaskItem>& task) const {
    const WatchCommand* command = entry("when-" + task.rawValue);
    if (const auto* when = as<WatchCommand::SetWhen>(command)) {
        if (when->when.kind == WatchWhen::Kind::day && when->when.day)
            return PendingValue<DayDate>::of(*when->when.day);
        return PendingValue<DayDate>::none();
    }
    if (const auto* set = as<WatchCommand::SetStart>(command))
        return PendingValue<DayDate>::orCleared(set->to);
    return PendingValue<DayDate>::none();
}

PendingValue<DayDate> PendingCommands::due(const ID<TaskItem>& task) const {
    const auto* set = as<WatchCommand::SetDue>(entry("due-" + task.rawValue));
    return set ? PendingValue<DayDate>::orCleared(set->to) : PendingValue<DayDate>::none();
}

std::optional<bool> PendingCommands::completion(const ID<TaskItem>& task) const {
    const WatchCommand* command = entry(task.rawValue);
    if (const auto* set = as<WatchCommand::SetCompleted>(command))
        return set->completed;
    if (const auto* set = as<WatchCommand::SetCompletion>(command))
        return set->completion >= 1.0;
    return std::nullopt;
}

std::optional<double> PendingCommands::fraction(const ID<TaskItem>& task) const {
    const auto* set = as<WatchCommand::SetCompletion>(entry(task.rawValue));
    return set ? std::optional(set->completion) : std::nullopt;
}

std::optional<bool> PendingCommands::noteCheckbox(const ID<TaskItem>& task, qint64 index) const {
    const auto* toggle =
        as<WatchCommand::ToggleNoteCheckbox>(entry("note-" + task.rawValue + "-" + QString::number(index)));
    return toggle ? std::optional(toggle->checked) : std::nullopt;
}

std::optional<QDateTime> PendingCommands::reviewedAt(const ID<Project>& project) const {
    const WatchCommand* command = entry(project.rawValue);
    return as<WatchCommand::MarkReviewed>(command) ? std::optional(command->issuedAt) : std::nullopt;
}

std::optional<bool> PendingCommands::flagged(const ID<TaskItem>& task) const {
    const auto* set = as<WatchCommand::SetFlagged>(entry("flag-" + task.rawValue));
    return set ? std::optional(set->flagged) : std::nullopt;
}

std::optional<WatchWhen> PendingCommands::when(const ID<TaskItem>& task) const {
    const auto* set = as<WatchCommand::SetWhen>(entry("when-" + task.rawValue));
    return set ? std::optional(set->when) : std::nullopt;
}

bool PendingCommands::hasMoves() const {
    return std::any_of(entries.begin(), entries.end(), [](const WatchCommand& c) {
        return std::holds_alternative<WatchCommand::MoveTask>(c.action);
    });
}

RingAppearance dialled(const RingAppearance& ring, double fraction,
                       const std::optional<RingAppearance>& reopened) {
    if (fraction >= 1.0)
        return done(ring.isFlagged);
    if (ring.state == RingState::done) {
        if (reopened) {
            RingAppearance r = *reopened;
            r.completion = fraction;
            return r;
        }
        return {RingState::plain, ring.isFlagged, false, std::nullopt, fraction};
    }
    RingAppearance r = ring;
    r.completion = fraction;
    return r;
}

RingAppearance PendingCommands::ring(const RingAppearance& ring, const ID<TaskItem>& task,
                                     const std::optional<RingAppearance>& reopened) const {
    RingAppearance base = ring;
    std::optional<RingAppearance> back = reopened;
    if (const auto flag = flagged(task)) {
        base.isFlagged = *flag;
        if (back)
            back->isFlagged = *flag;
    }
    if (const auto choice = when(task); choice && choice->kind != WatchWhen::Kind::day) {
        const bool someday = choice->kind == WatchWhen::Kind::someday;
        base.isSomeday = someday;
        if (back)
            back->isSomeday = someday;
    }
    const WatchCommand* command = entry(task.rawValue);
    if (const auto* set = as<WatchCommand::SetCompletion>(command))
        return set->completion < 1.0 ? dialled(base, set->completion, back) : done(base.isFlagged);
    if (const auto* set = as<WatchCommand::SetCompleted>(command)) {
        if (set->completed)
            return done(base.isFlagged);
        if (ring.state == RingState::done)
            return back ? *back : RingAppearance{RingState::plain, base.isFlagged, false, std::nullopt, 0};
    }
    return base;
}

WatchTaskDetail PendingCommands::applying(const WatchTaskDetail& detail) const {
    WatchTaskDetail out = detail;
    if (const auto newTitle = title(detail.id))
        out.title = *newTitle;
    if (const PendingValue<QString> newNotes = notes(detail.id); newNotes.isPending()) {
        const std::optional<QString> text = newNotes.after();
        out.notes = NotesExcerpt::make(text, std::numeric_limits<qint64>::max());
        out.notesOnPhone = false;
        if (out.fetched) {
            out.fetched->noteBlocks =
                text ? std::optional(NoteDocument::parsing(*text).blocks) : std::nullopt;
            out.fetched->rawNotes = WatchRawNotes::make(text);
        }
    }
    const QSet<ID<Tag>> removed = removedTags(detail.id);
    std::erase_if(out.tags, [&](const WatchTagChip& chip) { return removed.contains(chip.id); });
    if (const auto moved = container(detail.id)) {
        out.container = *moved;
        if (moved->kind == WatchContainer::Kind::none)
            out.status = GtdStatus::inbox;
        else if (out.status == GtdStatus::inbox)
            out.status = std::nullopt;
    }
    if (const PendingValue<DayDate> s = start(detail.id); s.isPending())
        out.startDate = s.after();
    if (const PendingValue<DayDate> d = due(detail.id); d.isPending())
        out.dueDate = d.after();
    return out;
}

QByteArray PendingCommands::encoded() const {
    JsonArray array;
    for (const WatchCommand* command : byIssue())
        array.append(WatchInstant::toNumbers(command->toJson(), {QLatin1String("issuedAt")}));
    return CanonicalJson::write(array);
}

PendingCommands PendingCommands::decode(QByteArrayView json) {
    const JsonValue value = CanonicalJson::parse(json);
    PendingCommands pending;
    for (const JsonObject& object : JsonCodec<std::vector<JsonObject>>::decode(value, QString()))
        pending.record(
            WatchCommand::fromJson(WatchInstant::toText(object, {QLatin1String("issuedAt")}, QString())));
    return pending;
}

} // namespace vorlenk
