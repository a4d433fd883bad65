#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The identity of every control of the inline editor that can hold the keyboard focus. Four kinds name
// the row they belong to (a subtask, or a reminder). The views hand it around as a token: the kind's
// name, followed by ":" and the identifier for the kinds that carry one ("subtask:1f…").
struct EditorField {
    enum class Kind {
        title,
        notesPreview,
        notes,
        when,
        deadline,
        tags,
        options,
        recurrence,
        flag,
        subtask,
        reminderDate,
        reminderMessage,
        addReminder,
        // Any chip of the series strip, any tile or button of the attachments, the bar's attach control.
        seriesStrip,
        attachments,
        attach,
        // The completion ring before the title, the remove button of any of the task's tag chips, and a
        // reminder's remove button.
        ring,
        tagChips,
        removeReminder,
    };

    Kind kind = Kind::title;
    // The subtask's or the reminder's identifier; empty for the other kinds.
    QString id{};

    static EditorField of(Kind kind, QString id = {}) { return EditorField{kind, std::move(id)}; }
    static bool carriesId(Kind kind);
    QString token() const;
    // None for an empty or unknown token, and for a kind given without its identifier or with one it
    // does not take.
    static std::optional<EditorField> fromToken(const QString& token);
    static QString token(const std::optional<EditorField>& field) {
        return field ? field->token() : QString();
    }

    bool operator==(const EditorField&) const = default;
};

size_t qHash(const EditorField& field, size_t seed = 0);

} // namespace vorlenk
