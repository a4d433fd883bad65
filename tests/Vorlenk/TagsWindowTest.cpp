#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/Tags/TagsSidebarModel.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"
#include "support/WindowDriver.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPalette>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace with three tags: the Tag
// menu's colour and parent entries driven through the window, the workspace rows checked after each.
class TagsWindowTest : public MainWindowFixture {
public:
    static inline const ID<Tag> errands{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> home{"7c000000-0000-4000-8000-000000000002"};
    static inline const ID<Tag> garden{"7c000000-0000-4000-8000-000000000003"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (auto [id, name] : {std::pair{errands, "Errands"}, {home, "Home"}, {garden, "Garden"}}) {
                Tag t{.id = id, .name = QString::fromUtf8(name)};
                t.createdAt = t.updatedAt = at(2024, 1, 1);
                put(t);
            }
        });
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 3; }));
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        stores->navigation().show(AppView::tags);
    }
    void TearDown() override {
        window.reset();
        QGuiApplication::setPalette(QPalette());
    }

    // The visible item of that name, waited for: a menu remade keeps its old entries a moment longer.
    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            return (found = WindowDriver::findVisible(window->window()->contentItem(), name)) != nullptr;
        });
        return found ? found : WindowDriver::waitFor(window->window(), name);
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target);
    }
    QMenu* openMenu(const QString& id) { return MenuBarDriver::open(window->window(), id); }
    QAction* menuEntry(const QString& id) { return MenuBarDriver::entry(window->window(), id); }
    // The submenu of the open menu with that id, opened from the keyboard as a hand would: Down to its
    // entry, then Right.
    QMenu* openSubmenu(const QString& id) {
        QMenu* menu = MenuBarDriver::popup(window->window())->menu();
        auto* sub = menu ? menu->findChild<QMenu*>(QStringLiteral("menu-") + id) : nullptr;
        if (!sub)
            return nullptr;
        menu->setActiveAction(sub->menuAction());
        MenuBarDriver::key(Qt::Key_Right);
        return waitUntil([&] { return sub->isVisible(); }) ? sub : nullptr;
    }
    // Presses on one point, moves in small steps to another and lets go there; `over` runs while the
    // button is still down at the end.
    void drag(QPointF start, QPointF end, const std::function<void()>& over = {}) {
        QQuickWindow* w = window->window();
        WindowDriver::mouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Steps of 4 points at most, as a hand moves: the row takes the drag before the list could
        // take the move as a scroll.
        const int steps = std::max(12, int(QLineF(start, end).length() / 4));
        for (int step = 1; step <= steps; ++step) {
            WindowDriver::mouse(w, QEvent::MouseMove, start + (end - start) * (double(step) / steps),
                                Qt::LeftButton, Qt::NoButton);
            settle(5);
        }
        if (over)
            over();
        WindowDriver::mouse(w, QEvent::MouseButtonRelease, end, Qt::NoButton, Qt::LeftButton);
        settle(50);
    }
    // The centre of the tag's row once the outline has stopped moving.
    QPointF rowCentre(const ID<Tag>& id) {
        QQuickItem* row =
            WindowDriver::waitAtRest(window->window(), QStringLiteral("tag-row-") + id.rawValue.toString());
        return row ? WindowDriver::centre(row) : QPointF();
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
    static QPalette darkPalette() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
        dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x58));
        return dark;
    }
};

TEST_F(TagsWindowTest, TheTagMenuOpensTheColourPickerAndAPresetColoursTheTag) {
    // The tag is chosen in the outline.
    QQuickItem* row = item(QStringLiteral("tag-row-") + errands.rawValue.toString());
    ASSERT_NE(row, nullptr);
    WindowDriver::waitAtRest(row);
    click(QStringLiteral("tag-row-") + errands.rawValue.toString());
    EXPECT_EQ(stores->navigation().selectedTagId(), errands);
    // The Tag menu now holds the tag's own entries (Move to Parent became a submenu).
    EXPECT_TRUE(waitUntil([&] {
        return window->model()
            .menuBar()
            .commands()
            .item(QStringLiteral("tag-parent-") + home.rawValue.toString())
            .has_value();
    }));
    settle(100);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark)
            QGuiApplication::setPalette(darkPalette());
        QMenu* tagMenu = openMenu(QStringLiteral("tag"));
        ASSERT_NE(tagMenu, nullptr);
        QAction* entry = menuEntry(QStringLiteral("setTagColour"));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        SignalCount pickerChanges(&stores->tags(), &TagsStore::colourPickerTagIdChanged);
        ASSERT_TRUE(MenuBarDriver::choose(window->window(), QStringLiteral("setTagColour")));
        EXPECT_EQ(pickerChanges.count(), 1);
        EXPECT_EQ(stores->tags().colourPickerTagId(), errands);
        QQuickItem* swatch = item(QStringLiteral("tag-colour-22C55E"));
        ASSERT_NE(swatch, nullptr);
        EXPECT_TRUE(waitUntil([&] { return swatch->isVisible(); }));
        WindowDriver::waitAtRest(swatch);
        screen(dark ? QStringLiteral("tags-colour-picker-dark") : QStringLiteral("tags-colour-picker-light"));
        if (!dark) {
            published([&] { click(QStringLiteral("tag-colour-22C55E")); });
            EXPECT_EQ(store.tag(errands)->customColor, QStringLiteral("#22C55E"));
            EXPECT_EQ(store.tag(errands)->colorStyleClass, std::nullopt);
            // A preset closes the popover and the store forgets the tag.
            EXPECT_EQ(stores->tags().colourPickerTagId(), std::nullopt);
            EXPECT_TRUE(waitUntil([&] { return !swatch->isVisible(); }));
        } else {
            // The chosen colour is marked; "No Colour" clears it and leaves the popover open.
            EXPECT_TRUE(window->model()
                            .tagColorPicker()
                            .swatches()[5]
                            .toMap()
                            .value(QStringLiteral("selected"))
                            .toBool());
            published([&] { click(QStringLiteral("tag-colour-none")); });
            EXPECT_EQ(store.tag(errands)->customColor, std::nullopt);
            EXPECT_EQ(stores->tags().colourPickerTagId(), errands);
            WindowDriver::key(window->window(), Qt::Key_Escape);
            EXPECT_TRUE(waitUntil([&] { return !stores->tags().colourPickerTagId().has_value(); }));
        }
    }
}

TEST_F(TagsWindowTest, MoveToParentPutsTheSelectedTagUnderAnother) {
    stores->navigation().selectTag(garden);
    ASSERT_NE(openMenu(QStringLiteral("tag")), nullptr);
    const QString target = QStringLiteral("tag-parent-") + home.rawValue.toString();
    QAction* entry = menuEntry(target);
    ASSERT_NE(entry, nullptr);
    auto* parentMenu = qobject_cast<QMenu*>(entry->parent());
    ASSERT_NE(parentMenu, nullptr);
    ASSERT_EQ(openSubmenu(parentMenu->objectName().mid(5)), parentMenu);
    EXPECT_EQ(parentMenu->title(), QStringLiteral("Move to Parent"));
    EXPECT_EQ(entry->text(), QStringLiteral("Home"));
    // Garden is at the top level already: "Top Level" is offered but off.
    QAction* topLevel = menuEntry(QStringLiteral("tags.topLevel"));
    ASSERT_NE(topLevel, nullptr);
    EXPECT_FALSE(topLevel->isEnabled());
    // The tag itself is never offered.
    EXPECT_EQ(menuEntry(QStringLiteral("tag-parent-") + garden.rawValue.toString()), nullptr);
    published([&] { ASSERT_TRUE(MenuBarDriver::choose(window->window(), target)); });
    EXPECT_EQ(store.tag(garden)->parentId, home);
    // Its new parent is unfolded so it stays in sight, one level in.
    EXPECT_TRUE(stores->navigation().expandedTagIds().contains(home));
    const TagsSidebarModel& outline = window->model().tagsSidebar();
    EXPECT_TRUE(
        waitUntil([&] { return outline.indexOf(garden.rawValue) == outline.indexOf(home.rawValue) + 1; }));
    EXPECT_EQ(outline.rows()[size_t(outline.indexOf(garden.rawValue))].depth, 1);
    screen(QStringLiteral("tags-moved-under-home"));

    // Home's disclosure draws the chevron all list rows share: down while Home is open, right once folded.
    const QString disclosure = QStringLiteral("tag-disclosure-") +
                               outline.rows()[size_t(outline.indexOf(home.rawValue.toString()))].key;
    const auto chevronTurn = [&] {
        QQuickItem* chevron = WindowDriver::find(item(disclosure), QStringLiteral("disclosure-chevron"));
        return chevron ? chevron->rotation() : -1;
    };
    EXPECT_EQ(chevronTurn(), 90);
    click(disclosure);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTagIds().contains(home); }));
    EXPECT_TRUE(waitUntil([&] { return chevronTurn() == 0; }));
}

TEST_F(TagsWindowTest, ATagDroppedOnAnotherBecomesItsChildAndOnTheFreeSpaceATopLevelTag) {
    const TagsSidebarModel& outline = window->model().tagsSidebar();
    ASSERT_TRUE(waitUntil([&] { return outline.indexOf(garden.rawValue) >= 0; }));
    const QPointF gardenRow = rowCentre(garden);
    const QPointF homeRow = rowCentre(home);
    ASSERT_FALSE(gardenRow.isNull());
    TagOutlineDrops& drops = window->model().tagDrops();
    published([&] {
        drag(gardenRow, homeRow, [&] {
            // Over Home: the tag drag holds Garden and Home's row is the highlighted target.
            EXPECT_TRUE(drops.dragging());
            EXPECT_TRUE(waitUntil([&] { return drops.highlighted(home.rawValue); }));
            EXPECT_FALSE(drops.highlighted(garden.rawValue));
            QQuickItem* proxy =
                WindowDriver::find(window->window()->contentItem(), QStringLiteral("tag-drag-proxy"));
            ASSERT_NE(proxy, nullptr);
            EXPECT_TRUE(proxy->isVisible());
            EXPECT_LT(QLineF(WindowDriver::centre(proxy), homeRow).length(), 2)
                << "the proxy follows the pointer";
            screen(QStringLiteral("tags-drag-over-home"));
        });
    });
    EXPECT_EQ(store.tag(garden)->parentId, home);
    EXPECT_TRUE(
        waitUntil([&] { return outline.indexOf(garden.rawValue) == outline.indexOf(home.rawValue) + 1; }));
    EXPECT_FALSE(window->model().tagDrops().dragging()) << "the drop ends the drag";

    // Which targets a dragged tag may take: not itself or its own subtree; the top level only from a parent.
    const struct {
        ID<Tag> dragged;
        QString target;
        bool enabled;
    } cases[] = {
        {home, home.rawValue, false},     {home, garden.rawValue, false}, {home, errands.rawValue, true},
        {garden, home.rawValue, true},    {garden, QString(), true},      {home, QString(), false},
        {errands, garden.rawValue, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.dragged.rawValue.toString() + QStringLiteral(" over ") + c.target).toStdString());
        drops.begin(c.dragged.rawValue, store.tag(c.dragged)->name);
        EXPECT_EQ(drops.enter(c.target), c.enabled);
        EXPECT_EQ(c.target.isEmpty() ? drops.rootTargeted() : drops.highlighted(c.target), c.enabled);
        drops.cancel();
    }
    // A drop where the pointer never entered lands nowhere.
    drops.begin(errands.rawValue, QStringLiteral("Errands"));
    EXPECT_FALSE(drops.drop(home.rawValue));
    EXPECT_FALSE(store.tag(errands)->parentId);

    // Garden onto the outline's free space below the rows: back to the top level.
    QQuickItem* list = item(QStringLiteral("tag-outline"));
    ASSERT_NE(list, nullptr);
    const QPointF freeSpace = list->mapToScene(QPointF(list->width() / 2, list->height() - 20));
    published([&] {
        drag(rowCentre(garden), freeSpace, [&] {
            EXPECT_TRUE(waitUntil([&] { return drops.rootTargeted(); })) << "the outline shows its frame";
            screen(QStringLiteral("tags-drag-to-top-level"));
        });
    });
    EXPECT_FALSE(store.tag(garden)->parentId);
    EXPECT_FALSE(drops.dragging());

    // A top-level tag let go on its own row, then over the free space: nothing moves, the drag ends.
    const QPointF errandsRow = rowCentre(errands);
    drag(errandsRow, errandsRow + QPointF(20, 3));
    drag(errandsRow, freeSpace, [&] { EXPECT_FALSE(drops.rootTargeted()); });
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_FALSE(store.tag(errands)->parentId);
    EXPECT_EVENTUALLY_EQ(drops.dragging(), false);
}

// The "Top Level" strip under the outline: an empty row no one hears until a tag that has a parent is
// dragged, then "Top Level", tinted while the pointer is on it, and the drop there makes the tag top level.
TEST_F(TagsWindowTest, TheTopLevelStripTakesANestedTagToTheTopLevel) {
    published([&] { stores->actions().tags().setTagParent(garden, home); });
    ASSERT_EQ(store.tag(garden)->parentId, home);
    const TagsSidebarModel& outline = window->model().tagsSidebar();
    ASSERT_TRUE(waitUntil([&] { return outline.indexOf(garden.rawValue) >= 0; }));
    TagOutlineDrops& drops = window->model().tagDrops();
    QQuickItem* strip = item(QStringLiteral("tag-top-level"));
    ASSERT_NE(strip, nullptr);
    QQuickItem* text = WindowDriver::find(strip, QStringLiteral("tag-top-level-text"));
    QQuickItem* tint = WindowDriver::find(strip, QStringLiteral("tag-top-level-tint"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Top Level"));
    EXPECT_EQ(strip->height(), 18);
    const auto heard = [strip] {
        for (QObject* child : strip->children())
            if (child->inherits("QQuickAccessibleAttached"))
                return !child->property("ignored").toBool() &&
                       child->property("name").toString() == QStringLiteral("Top Level");
        return false;
    };
    const auto tintAlpha = [tint] { return tint->property("color").value<QColor>().alphaF(); };
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    const auto shown = [&] {
        return !drops.rootActive() && text->opacity() == 0 && !heard() && tintAlpha() == 0;
    };
    EXPECT_TRUE(waitUntil(shown)) << "no tag dragged: nothing shows";

    // A top-level tag dragged onto the strip: it stays silent and takes nothing.
    WindowDriver::waitAtRest(strip);
    const QPointF stripCentre = WindowDriver::centre(strip);
    drag(rowCentre(errands), stripCentre, [&] {
        EXPECT_TRUE(drops.dragging());
        EXPECT_FALSE(drops.rootActive());
        EXPECT_FALSE(drops.rootTargeted());
        EXPECT_EQ(text->opacity(), 0);
        EXPECT_FALSE(heard());
    });
    EXPECT_FALSE(store.tag(errands)->parentId);
    EXPECT_EQ(store.tag(garden)->parentId, home);
    EXPECT_FALSE(drops.dragging());

    // Garden, which has a parent: the strip says "Top Level", in the primary ink and tinted under the
    // pointer, and the drop takes Garden to the top level in one step.
    const quint64 serial = stores->undoManager().undoStepSerial();
    published([&] {
        drag(rowCentre(garden), stripCentre, [&] {
            EXPECT_TRUE(waitUntil([&] { return drops.rootActive() && drops.rootTargeted(); }));
            EXPECT_TRUE(waitUntil([&] { return text->opacity() == 1; }));
            EXPECT_TRUE(heard());
            EXPECT_TRUE(waitUntil([&] { return std::abs(tintAlpha() - 0.12 * accent.alphaF()) < 0.01; }));
            EXPECT_EQ(text->property("color").value<QColor>().rgba(),
                      QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText).rgba())
                << "the primary ink, not the faded secondary";
            EXPECT_FALSE(drops.rootFramed(QStringLiteral("strip")));
            screen(QStringLiteral("tags-drag-to-top-level-strip"));
        });
    });
    EXPECT_FALSE(store.tag(garden)->parentId);
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Move to Parent"));
    EXPECT_GT(stores->undoManager().undoStepSerial(), serial);
    EXPECT_FALSE(drops.dragging()) << "the drop ends the drag";
    EXPECT_TRUE(waitUntil(shown)) << "the strip falls silent again";
}

// The Tags page lists what carries the tag from wherever it lives: a task let go on another's row there
// becomes no subtask and moves nowhere.
TEST_F(TagsWindowTest, ATaskLetGoOnARowOfTheTagsPageStaysWhereItWas) {
    published([&] { stores->actions().tags().addTag(errands, {rent, dig}); });
    stores->navigation().selectTag(errands);
    QQuickItem* list = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        list = WindowDriver::findVisible(window->window()->contentItem(), QStringLiteral("tag-task-list"));
        return list != nullptr;
    }));
    QQuickItem* from = nullptr;
    QQuickItem* onto = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        from = WindowDriver::findVisible(list, QStringLiteral("line-") + rent.rawValue.toString());
        onto = WindowDriver::findVisible(list, QStringLiteral("line-") + dig.rawValue.toString());
        return from && onto;
    }));
    WindowDriver::waitAtRest(onto);
    const quint64 serial = stores->undoManager().undoStepSerial();
    // Over the middle of Dig the beds, where a project's page would make it a subtask.
    const QPointF start = WindowDriver::centre(from);
    const QPointF end = WindowDriver::centre(onto);
    QQuickWindow* w = window->window();
    WindowDriver::mouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 12; ++step) {
        WindowDriver::mouse(w, QEvent::MouseMove, start + (end - start) * (step / 12.0), Qt::LeftButton,
                            Qt::NoButton);
        settle(5);
    }
    QQuickItem* mark = WindowDriver::find(w->contentItem(), QStringLiteral("subtask-drop-mark"));
    EXPECT_TRUE(mark == nullptr || !mark->isVisible()) << "no place to land is marked";
    screen(QStringLiteral("tags-task-over-a-row"));
    WindowDriver::mouse(w, QEvent::MouseButtonRelease, end, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(postedEventsRun());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(stores->undoManager().undoStepSerial(), serial);
    const std::optional<TaskItem> paying = store.task(rent);
    ASSERT_TRUE(paying);
    EXPECT_EQ(paying->parentId, std::nullopt);
    EXPECT_EQ(paying->projectId, std::nullopt);
    EXPECT_TRUE(paying->isInToday);
}

TEST_F(TagsWindowTest, TheOutlineSwatchOpensThePickerAndReturnRenamesInPlace) {
    const QString swatch = QStringLiteral("tag-swatch-") + home.rawValue.toString();
    QQuickItem* swatchItem = item(swatch);
    ASSERT_NE(swatchItem, nullptr);
    WindowDriver::waitAtRest(swatchItem);
    click(swatch);
    EXPECT_EQ(stores->tags().colourPickerTagId(), home);
    QQuickItem* preset = item(QStringLiteral("tag-colour-8B5CF6"));
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(waitUntil([&] { return preset->isVisible(); }));
    WindowDriver::waitAtRest(preset);
    published([&] { click(QStringLiteral("tag-colour-8B5CF6")); });
    EXPECT_EQ(store.tag(home)->customColor, QStringLiteral("#8B5CF6"));

    click(QStringLiteral("tag-row-") + home.rawValue.toString());
    WindowDriver::key(window->window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().renamingItem() == SidebarItem::tag(home); }));
    QQuickItem* field = item(QStringLiteral("tag-rename-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(waitUntil([&] { return field->isVisible(); }));
    for (const QChar c : QStringLiteral("House"))
        WindowDriver::key(window->window(), Qt::Key_unknown, Qt::NoModifier, QString(c));
    screen(QStringLiteral("tags-renaming"));
    published(
        [&] { WindowDriver::key(window->window(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
    EXPECT_EQ(store.tag(home)->name, QStringLiteral("House"));
}

// New Tag opens the new tag's name for typing: the name typed goes into it, not to the page the new tag
// shows, and its Return ends the rename, so a second New Tag names a second tag. The named tag's row then
// holds the keys, as the row the arrows choose does after it, so a screen reader reads the chosen tag.
TEST_F(TagsWindowTest, NewTagTakesTheNameTypedAtOnceAndItsRowTheKeysAfter) {
    const auto holdsKeys = [&](const ID<Tag>& id) {
        QQuickItem* focused = window->window()->activeFocusItem();
        return focused && focused->objectName() == QStringLiteral("tag-row-") + id.rawValue.toString();
    };
    const auto heldBy = [&] {
        QQuickItem* focused = window->window()->activeFocusItem();
        return focused ? focused->objectName().toStdString() : std::string("nothing");
    };
    for (const QString& name : {QStringLiteral("Work"), QStringLiteral("Car")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NO_FATAL_FAILURE(MenuBarDriver::chooseFromMenu(window->window(), "file", "newTag"));
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<SidebarItem> renaming = stores->navigation().renamingItem();
            return renaming && renaming->get<ID<Tag>>();
        }));
        QQuickItem* field = item(QStringLiteral("tag-rename-field"));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        for (const QChar c : name)
            WindowDriver::key(window->window(), Qt::Key_unknown, Qt::NoModifier, QString(c));
        published([&] {
            WindowDriver::key(window->window(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        });
        EXPECT_TRUE(waitUntil([&] { return store.tagNamed(name).has_value(); }));
        EXPECT_EVENTUALLY_EQ(stores->navigation().renamingItem(), std::nullopt);
        const std::optional<Tag> named = store.tagNamed(name);
        ASSERT_TRUE(named.has_value());
        EXPECT_TRUE(waitUntil([&] { return holdsKeys(named->id); })) << heldBy();
    }
    EXPECT_FALSE(store.tagNamed(u"New Tag").has_value());
    // Car, the first tag, then Errands under it.
    const std::optional<ID<Tag>> before = stores->navigation().selectedTagId();
    WindowDriver::key(window->window(), Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<ID<Tag>> chosen = stores->navigation().selectedTagId();
        return chosen && chosen != before && holdsKeys(*chosen);
    })) << heldBy();
}

TEST_F(TagsWindowTest, ARowsContextMenuRunsTheTagsCommandsFromAClickOrTheMenuKey) {
    // A right click selects the row and opens its menu under it.
    const QString gardenRow = QStringLiteral("tag-row-") + garden.rawValue.toString();
    QQuickItem* row = item(gardenRow);
    ASSERT_NE(row, nullptr);
    WindowDriver::waitAtRest(row);
    WindowDriver::click(window->window(), row, Qt::RightButton);
    EXPECT_EQ(stores->navigation().selectedTagId(), garden);
    QQuickItem* rename = item(QStringLiteral("tag-menu-renameTag"));
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->property("text").toString(), QStringLiteral("Rename"));
    EXPECT_EQ(item(QStringLiteral("tag-menu-newTag"))->property("text").toString(),
              QStringLiteral("New Tag"));
    EXPECT_EQ(item(QStringLiteral("tag-menu-setTagColour"))->property("text").toString(),
              QStringLiteral("Set Colour"));
    EXPECT_EQ(item(QStringLiteral("tag-menu-deleteTag"))->property("text").toString(),
              QStringLiteral("Delete Tag"));
    WindowDriver::waitAtRest(rename);
    screen(QStringLiteral("tags-context-menu"));

    // Move to Parent: the submenu offers the other tags; Garden goes under Home.
    QObject* submenu = nullptr;
    waitUntil([&] {
        return (submenu = window->window()->findChild<QObject*>(QStringLiteral("tag-move-to-parent"))) !=
               nullptr;
    });
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->property("title").toString(), QStringLiteral("Move to Parent"));
    QMetaObject::invokeMethod(submenu, "open");
    const QString target = QStringLiteral("tag-parent-") + home.rawValue.toString();
    QQuickItem* entry = item(target);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->property("text").toString(), QStringLiteral("Home"));
    WindowDriver::waitAtRest(entry);
    screen(QStringLiteral("tags-context-move-to-parent"));
    published([&] { click(target); });
    EXPECT_EQ(store.tag(garden)->parentId, home);

    // New Tag makes a child of the row's tag and opens its rename field.
    const QString homeRow = QStringLiteral("tag-row-") + home.rawValue.toString();
    QQuickItem* homeItem = item(homeRow);
    ASSERT_NE(homeItem, nullptr);
    WindowDriver::waitAtRest(homeItem);
    WindowDriver::click(window->window(), homeItem, Qt::RightButton);
    QQuickItem* newTag = item(QStringLiteral("tag-menu-newTag"));
    ASSERT_NE(newTag, nullptr);
    WindowDriver::waitAtRest(newTag);
    published([&] { click(QStringLiteral("tag-menu-newTag")); });
    ASSERT_EQ(store.tags().size(), 4u);
    std::optional<Tag> created;
    for (const Tag& tag : store.tags())
        if (tag.name == QStringLiteral("New Tag"))
            created = tag;
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->parentId, home);
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(created->id));
    stores->navigation().setRenamingItem(std::nullopt);

    // The menu key opens the selected tag's menu; Delete Tag only asks.
    click(QStringLiteral("tag-row-") + errands.rawValue.toString());
    EXPECT_EQ(stores->navigation().selectedTagId(), errands);
    WindowDriver::key(window->window(), Qt::Key_Menu);
    QQuickItem* remove = item(QStringLiteral("tag-menu-deleteTag"));
    ASSERT_NE(remove, nullptr);
    WindowDriver::waitAtRest(remove);
    click(QStringLiteral("tag-menu-deleteTag"));
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              (PendingDialog{PendingDialog::DeleteTag{errands}}));
    EXPECT_TRUE(store.tag(errands).has_value());
}

// A tag chosen on the Tags page lists the tasks that carry it, and another tag lists its own.
TEST_F(TagsWindowTest, ATagsPageListsTheTasksThatCarryIt) {
    const ID<TaskItem> compost("7c000000-0000-4000-8000-000000000011");
    const ID<TaskItem> seeds("7c000000-0000-4000-8000-000000000012");
    published([&] {
        TaskItem bag = task(compost.rawValue.toUtf8().constData());
        bag.title = QStringLiteral("Buy compost");
        bag.isAnytime = true;
        bag.tagIds = {errands, garden};
        put(bag);
        TaskItem sow = task(seeds.rawValue.toUtf8().constData());
        sow.title = QStringLiteral("Sow seeds");
        sow.isAnytime = true;
        sow.tagIds = {garden};
        put(sow);
    });
    const auto line = [&](const ID<TaskItem>& id) {
        return WindowDriver::findVisible(window->window()->contentItem(),
                                         QStringLiteral("line-") + id.rawValue.toString());
    };
    stores->navigation().selectTag(errands);
    EXPECT_TRUE(waitUntil([&] { return line(compost) != nullptr; }));
    EXPECT_EQ(line(seeds), nullptr);
    EXPECT_FALSE(window->model().tagsContent().emptyState() == QStringLiteral("noTasks"));
    EXPECT_EQ(window->window()->title(), QStringLiteral("Errands \u2014 Vorlenk"));
    screen(QStringLiteral("tags-page-errands"));

    stores->navigation().selectTag(garden);
    EXPECT_TRUE(waitUntil([&] { return line(seeds) != nullptr && line(compost) != nullptr; }));
    EXPECT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Garden \u2014 Vorlenk"); }));

    // A tag nothing carries says so over an empty list.
    stores->navigation().selectTag(home);
    EXPECT_TRUE(waitUntil([&] { return line(seeds) == nullptr && line(compost) == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("tag-content-no-tasks")) != nullptr; }));
    screen(QStringLiteral("tags-page-empty"));
}

} // namespace
} // namespace vorlenk::test
