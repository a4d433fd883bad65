#include "VorlenkUI/ListMenus/MoveToPicker.h"

#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListMenus/ListMenus.h"

namespace vorlenk::test {
namespace {

// Thirteen places: the seven lists, the loose project "Plans", the areas Home (Garden, Garage) and
// Work (Report).
class MovePicker : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putArea("work", "Work");
        putProject("garden", "Garden", ID<Area>("home"), [](Project& p) { p.order = rank("0|b"); });
        putProject("garage", "Garage", ID<Area>("home"), [](Project& p) { p.order = rank("0|c"); });
        putProject("report", "Report", ID<Area>("work"), [](Project& p) { p.order = rank("0|d"); });
    }

    // Each line as "title", set in by two blanks per step, with "  [area]" when it names its area.
    static QStringList shown(const std::vector<MoveToPicker::Line>& lines) {
        QStringList result;
        for (const MoveToPicker::Line& line : lines) {
            QString text = QString(line.indent * 2, QLatin1Char(' ')) + line.destination.title;
            if (!line.shownArea.isEmpty())
                text += QStringLiteral("  [") + line.shownArea + QLatin1Char(']');
            result << text;
        }
        return result;
    }
};

// The list holds what the submenu held, in its order; typing narrows it by the title or by the area a
// project is in, and a project whose area's row is left out names its area.
TEST_F(MovePicker, TheListNarrowsByTitleOrAreaAndKeepsTheSubmenusOrder) {
    const MoveDestinations catalogue = MoveDestinations::make(store);
    const struct {
        const char* query;
        QStringList lines;
    } cases[] = {
        {"",
         {"Inbox", "Today", "Upcoming…", "Anytime", "Someday", "Waiting For", "Delegated", "Plans", "Home",
          "  Garden", "  Garage", "Work", "  Report"}},
        {"  ",
         {"Inbox", "Today", "Upcoming…", "Anytime", "Someday", "Waiting For", "Delegated", "Plans", "Home",
          "  Garden", "  Garage", "Work", "  Report"}},
        {"GAR", {"Garden  [Home]", "Garage  [Home]"}},
        {"home", {"Home", "  Garden", "  Garage"}},
        {"home den", {"Garden  [Home]"}},
        {"o",
         {"Inbox", "Today", "Upcoming…", "Someday", "Waiting For", "Home", "  Garden", "  Garage", "Work",
          "  Report"}},
        {"wait", {"Waiting For"}},
        {"nowhere", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(shown(MoveToPicker::lines(catalogue, QString::fromUtf8(c.query))), c.lines);
    }
    // Every row has its own identifier and a name a screen reader says, its area with a project's.
    const std::vector<MoveToPicker::Line> all = MoveToPicker::lines(catalogue, {});
    QSet<QString> ids;
    for (const MoveToPicker::Line& line : all) {
        EXPECT_FALSE(line.accessibleName.isEmpty()) << line.id.toStdString();
        ids.insert(line.id);
    }
    EXPECT_EQ(qsizetype(ids.size()), qsizetype(all.size()));
    EXPECT_EQ(all[0].id, QStringLiteral("move-to-list-inbox"));
    EXPECT_EQ(all[9].id, QStringLiteral("move-to-project-garden"));
    EXPECT_EQ(all[9].accessibleName, QStringLiteral("Garden, in Home"));
    EXPECT_EQ(all[8].accessibleName, QStringLiteral("Home"));
}

// Up to a menu's worth of places "Move to" stays the submenu; past it, it is one entry that opens the
// list for the tasks it would have moved, and it is off when there is nothing to move.
TEST_F(MovePicker, PastAMenusWorthOfPlacesMoveToOpensTheListForItsTasks) {
    EXPECT_EQ(MoveToPicker::menuLimit, 12u);
    EXPECT_TRUE(MoveToPicker::wantsPicker(MoveDestinations::make(store)));
    const std::vector<MenuEntry> menu{ListMenus::moveTo(actions, actions.moves(), taskIdList({"a", "b"}))};
    EXPECT_EQ(MenuEntry::outline(menu), QStringList{"Move to…"});
    EXPECT_EQ(menu[0].id, QStringLiteral("menu-move-to"));
    EXPECT_EQ(navigation.presentationStore.movePickerTargets(), std::nullopt);
    EXPECT_TRUE(MenuEntry::activate(menu, QStringLiteral("0")));
    EXPECT_EQ(navigation.presentationStore.movePickerTargets(), MoveSheetTargets{taskIdList({"a", "b"})});
    navigation.presentationStore.setMovePickerTargets(std::nullopt);

    const std::vector<MenuEntry> nothing{ListMenus::moveTo(actions, actions.moves(), taskIdList({}))};
    EXPECT_EQ(MenuEntry::outline(nothing), QStringList{"Move to… (off)"});
    EXPECT_FALSE(MenuEntry::activate(nothing, QStringLiteral("0")));
    EXPECT_EQ(navigation.presentationStore.movePickerTargets(), std::nullopt);

    // One place fewer is a menu's worth again.
    published(
        [&] { putProject("report", "Report", ID<Area>("work"), [](Project& p) { p.isTrashed = true; }); });
    EXPECT_FALSE(MoveToPicker::wantsPicker(MoveDestinations::make(store)));
    const std::vector<MenuEntry> submenu{ListMenus::moveTo(actions, actions.moves(), taskIdList({"a"}))};
    EXPECT_EQ(submenu[0].kind, MenuEntry::Kind::submenu);
    EXPECT_EQ(submenu[0].title, QStringLiteral("Move to"));
}

// The list's keys: it opens unfiltered with the first row selected, typing selects the first match,
// Down and Up stop at the ends, Return moves the tasks to the selected place and closes the list;
// Escape closes it and moves nothing.
TEST_F(MovePicker, TheKeysNarrowPickAndMoveTheTasks) {
    MoveToPicker picker(actions, actions.moves());
    EXPECT_FALSE(picker.presented());
    MoveToPicker::open(actions, taskIdList({"a", "b"}));
    ASSERT_TRUE(picker.presented());
    EXPECT_EQ(picker.title(), QStringLiteral("Move 2 Tasks to"));
    EXPECT_EQ(picker.count(), 13);
    EXPECT_EQ(picker.selectedRow(), 0);
    picker.moveUp();
    EXPECT_EQ(picker.selectedRow(), 0);
    picker.setQuery(QStringLiteral("gar"));
    EXPECT_EQ(shown(picker.shownLines()), (QStringList{"Garden  [Home]", "Garage  [Home]"}));
    EXPECT_EQ(picker.selectedRow(), 0);
    picker.moveDown();
    picker.moveDown();
    EXPECT_EQ(picker.selectedRow(), 1);
    EXPECT_TRUE(picker.data(picker.index(1), MoveToPicker::selectedRole).toBool());
    EXPECT_FALSE(picker.data(picker.index(0), MoveToPicker::selectedRole).toBool());
    published([&] { picker.activateSelected(); });
    EXPECT_FALSE(picker.presented());
    EXPECT_EQ(store.task(ID<TaskItem>("a"))->projectId, ID<Project>("garage"));
    EXPECT_EQ(store.task(ID<TaskItem>("b"))->projectId, ID<Project>("garage"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Garage"));

    // Opened again it starts over; nothing matching leaves Return with nothing to do.
    MoveToPicker::open(actions, taskIdList({"c"}));
    EXPECT_EQ(picker.query(), QString());
    EXPECT_EQ(picker.count(), 13);
    EXPECT_EQ(picker.title(), QStringLiteral("Move to"));
    picker.setQuery(QStringLiteral("nowhere"));
    EXPECT_EQ(picker.selectedRow(), -1);
    picker.activateSelected();
    EXPECT_TRUE(picker.presented());
    picker.close();
    EXPECT_FALSE(picker.presented());
    EXPECT_EQ(picker.count(), 0);
    pump();
    EXPECT_TRUE(store.task(ID<TaskItem>("c"))->isInInbox);
}

} // namespace
} // namespace vorlenk::test
