#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/Navigation/Keys/TypeAhead.h"
#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class CompletionCommands;
class CreationCommands;
class MoveCommands;
class SubtaskCommands;

// The edited task's subtasks as an editable checklist: a ring and a title field per subtask, in the
// store's order, rows keyed by the subtask so they keep their identity (moves, inserts and removes, never
// a reset). Each row keeps the title being typed; it is written when the row loses the focus, on Return
// (which also adds an empty subtask right below a titled row) and on Command-Return; Delete in an empty
// row trashes the subtask and moves the focus up. The editor's focus and the navigation store's focused
// subtask follow each other. Keys typed after Return and before the new row holds the keyboard are kept
// for that row. Every change is one command. Main thread only.
class SubtaskChecklist : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DraftRole,
        CompletedRole,
        RingStateRole,
        FieldRole,
    };

    using GetField = std::function<std::optional<EditorField>()>;
    using SetField = std::function<void(std::optional<EditorField>)>;

    SubtaskChecklist(CommandContext& context, SubtaskCommands& subtasks, CompletionCommands& completion,
                     CreationCommands& creation, MoveCommands& moves, ID<TaskItem> parentId, GetField field,
                     SetField setField, std::function<void()> commandReturn, QObject* parent = nullptr);

    bool isEmpty() const { return rows_.empty(); }
    static QString placeholder();
    static QString fieldLabel();
    const std::vector<TaskItem>& subtasks() const { return rows_; }
    QString draft(const ID<TaskItem>& id) const { return drafts_.value(id); }

    // Reads the subtasks afresh; a changed order gives a new subtask the focus the store asks for.
    void refresh();

    Q_INVOKABLE void setDraft(const QString& id, const QString& text);
    Q_INVOKABLE void toggleComplete(const QString& id);
    // Return without Command. The model's own submit() (which commits nothing here) stays callable.
    using KeyedListModel::submit;
    Q_INVOKABLE void submit(const QString& id);
    // Return with Command: true when taken (there is a command-return action).
    Q_INVOKABLE bool commandReturn(const QString& id);
    // Delete: true when taken (the row's text is empty).
    Q_INVOKABLE bool deleteBackward(const QString& id);
    // A row dropped on another row: before or after it, by the half of the row it was let go over.
    Q_INVOKABLE void dropRow(const QString& draggedId, const QString& targetId, bool upperHalf);

    // The editor's focus moved.
    void fieldChanged(const std::optional<EditorField>& old, const std::optional<EditorField>& now);
    // The navigation store's focused subtask changed.
    void focusedSubtaskChanged();
    // A key-down that reached the window while the row Return asked for has not had the keyboard yet;
    // true when it was kept for that row.
    bool typeAhead(int key, const QString& text);
    // The row's field took the keyboard: what was typed ahead for it is in its draft now, and returned
    // for its closing key and what followed, which the editor carries out.
    TypeAhead<ID<TaskItem>>::Typed rowFocused(const ID<TaskItem>& id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void commit(const ID<TaskItem>& id);
    void focusFromNavigation(bool unlessFocused);
    int indexOf(const ID<TaskItem>& id) const;
    bool isFocused(const ID<TaskItem>& id) const;

    CommandContext& context_;
    SubtaskCommands& subtasks_;
    CompletionCommands& completion_;
    CreationCommands& creation_;
    MoveCommands& moves_;
    ID<TaskItem> parentId_;
    GetField field_;
    SetField setField_;
    std::function<void()> commandReturn_;
    std::vector<TaskItem> rows_;
    QHash<ID<TaskItem>, QString> drafts_;
    bool shown_ = false;
    // The row Return made, until it has had the keyboard or the focus went elsewhere.
    std::optional<ID<TaskItem>> asked_;
    TypeAhead<ID<TaskItem>> typedAhead_;
};

} // namespace vorlenk
