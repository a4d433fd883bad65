#pragma once

#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/TaskEditor/TaskEditor.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorlenk::test {

// The command fixture with an editor of one task whose delayed steps wait in a queue the test runs by
// hand, on a clock the test moves. Adds the tags Errands, Home and Work, and the task "ed" (Inbox, titled
// "Draft", notes "- [ ] milk", tagged Errands) with the subtasks e1 and e2.
class EditorFixture : public CommandsFixture {
public:
    struct Step {
        int milliseconds;
        std::function<void()> step;
    };
    std::vector<Step> pending;
    double seconds = 100;

    static Tag tagNamed(const char* id, const char* name) {
        Tag tag;
        tag.id = ID<Tag>(id);
        tag.name = QString::fromUtf8(name);
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        return tag;
    }

    void seed() override {
        CommandsFixture::seed();
        for (const Tag& tag :
             {tagNamed("errands", "Errands"), tagNamed("home", "Home"), tagNamed("work", "Work")})
            put(tag);
        put(with("ed", [](TaskItem& t) {
            t.isInInbox = true, t.title = QStringLiteral("Draft"), t.notes = QStringLiteral("- [ ] milk");
            t.tagIds = {ID<Tag>("errands")};
        }));
        put(with("e1",
                 [](TaskItem& t) { t.parentId = ID<TaskItem>("ed"), t.title = QStringLiteral("One"); }));
        put(with("e2",
                 [](TaskItem& t) { t.parentId = ID<TaskItem>("ed"), t.title = QStringLiteral("Two"); }));
    }

    // An editor of the task, open in the window as the task list makes it.
    std::unique_ptr<TaskEditor> editorOf(const char* id) {
        navigation.expanded = ID<TaskItem>(id);
        auto editor = std::make_unique<TaskEditor>(actions, actions.editing(), actions.completion(),
                                                   actions.flags(), actions.tags(), actions.series(),
                                                   actions.subtasks(), actions.creation(), actions.moves(),
                                                   actions.reminders(), nullptr, stored(id));
        editor->setLater([this](int milliseconds, std::function<void()> step) {
            pending.push_back({milliseconds, std::move(step)});
        });
        editor->setMonotonicSeconds([this] { return seconds; });
        editor->appeared();
        return editor;
    }

    // Runs the steps waiting now (not those they queue), in order.
    void runPending() {
        std::vector<Step> steps = std::exchange(pending, {});
        for (Step& step : steps)
            step.step();
    }

    // Runs a command that writes, waits for the store, then tells the editor.
    void publishedTo(TaskEditor& editor, const std::function<void()>& command) {
        published(command);
        editor.storeChanged();
    }

    // What the undo stack holds above the step that was on top before `command`, newest first.
    QStringList stepsOf(const std::function<void()>& command) {
        const quint64 before = undo.undoStepSerial();
        command();
        pump();
        QStringList names;
        while (undo.undoStepSerial() != before && undo.canUndo() && names.size() < 10) {
            names << undo.undoActionName();
            undo.undo();
            pump();
        }
        return names;
    }
};

} // namespace vorlenk::test
