/*
 * Drives the commands that turn a task into a project and a project into a task, then reads the
 * outcome from the store, the navigation state and the undo stack. A refused conversion is checked
 * by its error text. A successful one is undone at the end of its case, which both tests the undo
 * and gives the next case the same data to start from. The order inside a loop matters: navigation
 * is set first, the command runs, the new item's id is taken, and undo comes last.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"

#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"

namespace vorlenk::test {
namespace {

// Adds area home (folded in the sidebar) with project ph holding task h1, and project pe without tasks.
class Conversion : public CommandsFixture {
public:
    void seed() override {
        // The base seed comes first because the tests also use rows it supplies, such as a, b, p
        // and p1.
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        putProject("pe", "Empty");
        put(with("h1", [](TaskItem& t) { t.isAnytime = true, t.projectId = ID<Project>("ph"); }));
    }

    std::optional<Project> projectNamed(const QString& name) { return store.projectNamed(name); }
    // Builds the expected text through userMessage, so the tests pin the reason for a refusal and
    // not its wording.
    static QString refused(ConversionRefusal refusal) {
        return userMessage(MutationError(MutationError::ConversionRefused{refusal}));
    }
};

TEST_F(Conversion, ConvertToProjectTakesOneSelectedRow) {
    struct Case {
        const char* name;
        QStringList selected;
        std::optional<ID<TaskItem>> editing;
        QString error;
    };
    // Two selected rows are one too many. An open editor does not stand in for a selection: with a
    // expanded and nothing selected, the task counts as missing.
    const std::vector<Case> cases{
        {"two rows", {"a", "b"}, std::nullopt, refused(ConversionRefusal::multiple)},
        {"only the editor open", {}, ID<TaskItem>("a"), refused(ConversionRefusal::missing)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selected = taskIdSet(c.selected);
        navigation.expanded = c.editing;
        // Cleared so that a case cannot pass on the message left by the one before.
        actions.setLastError(QString());
        // The serial must be unchanged afterwards: a refused conversion records no undo step.
        const quint64 step = undo.undoStepSerial();
        actions.conversion().convertSelectionToProject();
        EXPECT_EQ(actions.lastError(), c.error);
        EXPECT_EQ(undo.undoStepSerial(), step);
    }
}

TEST_F(Conversion, APromotedTaskJoinsItsProjectsArea) {
    struct Case {
        const char* name;
        const char* task;
        AppView view;
        std::optional<ID<Area>> area;
        bool opensPage;
    };
    // h1 belongs to ph, which is in home, so its project lands in home and its page opens. The
    // loose task a gives a project without an area, and the Forecast stays where it is.
    const std::vector<Case> cases{
        {"a task of a project in an area", "h1", AppView::lists, ID<Area>("home"), true},
        {"a loose task, on the Forecast", "a", AppView::forecast, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = c.view;
        navigation.selections.clear();
        navigation.foldedAreas = {ID<Area>("home")};
        // Read before the conversion, because the task is gone afterwards and its title is the key
        // for finding the new project.
        const QString title = stored(c.task).title;
        navigation.selected = taskIdSet({c.task});
        published([&] { actions.conversion().convertSelectionToProject(); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Convert to Project"));
        const std::optional<Project> created = projectNamed(title);
        ASSERT_TRUE(created);
        EXPECT_EQ(created->areaId, c.area);
        // Home starts folded in both cases. Converting h1 puts a project in home and unfolds it,
        // leaving the set empty; converting a does not concern home, so it stays folded.
        EXPECT_EQ(navigation.foldedAreas.isEmpty(), c.area.has_value());
        EXPECT_EQ(navigation.currentItem() == SidebarItem::project(created->id), c.opensPage);
        EXPECT_FALSE(store.task(ID<TaskItem>(c.task)));
        published([&] { undo.undo(); });
        EXPECT_TRUE(store.task(ID<TaskItem>(c.task)));
        // The project was copied out of the store, so its id can still be used after undo has
        // removed it.
        EXPECT_FALSE(store.project(created->id));
    }
}

TEST_F(Conversion, AProjectBecomesATaskWhereItIsDropped) {
    struct Case {
        const char* name;
        std::optional<DropTarget> target;
        // The page's top-level rows afterwards, the new task as "T".
        QStringList rows;
    };
    const auto row = [](const char* id, DropZone zone) {
        return DropTarget{DropTarget::Row{ID<TaskItem>(id), zone}};
    };
    // The page's top-level rows are p1, p2 and par, with s1 and s2 under par. The converted task
    // stays at top level even when dropped on or beside a nested row: after s1 becomes after par,
    // and nesting on p1 becomes after p1.
    const std::vector<Case> cases{
        {"after a subtask: after its parent", row("s1", DropZone::after), {"p1", "p2", "par", "T"}},
        {"onto a row: after it", row("p1", DropZone::nest), {"p1", "T", "p2", "par"}},
        {"before a subtask: before its parent", row("s2", DropZone::before), {"p1", "p2", "T", "par"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(SidebarItem::project(ID<Project>("p")));
        published([&] { actions.conversion().dropProjects({ID<Project>("pe")}, c.target); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Convert to Task"));
        // The command selects the task it made, and that selection is how the test learns the new
        // id.
        ASSERT_EQ(navigation.selected.size(), 1);
        const QString created = navigation.selected.constBegin()->rawValue;
        QStringList rows;
        for (const TaskItem& task : actions.pages().listModel().tasks())
            if (!task.parentId)
                rows << (task.id.rawValue == created ? QStringLiteral("T") : task.id.rawValue.toString());
        EXPECT_EQ(rows, c.rows);
        // The task takes the project of the page it was dropped on, p, and not the project it was
        // made from.
        EXPECT_EQ(store.task(ID<TaskItem>(created))->projectId, ID<Project>("p"));
        // Brings pe back, which the next case needs in order to convert it again.
        published([&] { undo.undo(); });
        EXPECT_TRUE(store.project(ID<Project>("pe")));
    }
    actions.setLastError(QString());
    // Dropping two projects is refused for the same reason as converting two selected rows.
    actions.conversion().dropProjects({ID<Project>("pe"), ID<Project>("ph")}, std::nullopt);
    EXPECT_EQ(actions.lastError(), refused(ConversionRefusal::multiple));
}

TEST_F(Conversion, ConvertingTheShownProjectShowsTheInbox) {
    // The project being converted is also the page on show, so the page loses its subject and
    // navigation has to move to the Inbox.
    navigation.select(SidebarItem::project(ID<Project>("pe")));
    published([&] { actions.conversion().convertToTask(ID<Project>("pe")); });
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::inbox));
    EXPECT_TRUE(navigation.forgottenProjects.contains(ID<Project>("pe")));
    ASSERT_EQ(navigation.selected.size(), 1);
    // The project's name becomes the title of the task.
    EXPECT_EQ(store.task(*navigation.selected.constBegin())->title, QStringLiteral("Empty"));
}

} // namespace
} // namespace vorlenk::test
