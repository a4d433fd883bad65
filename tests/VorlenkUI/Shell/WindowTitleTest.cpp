#include "ShellFixture.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Shell/Title/WindowTitleRoute.h"
#include "VorlenkUI/Shell/Window/MainWindowModel.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

class WindowTitleTest : public ShellFixture {
public:
    static inline const ID<Tag> errands{"6b0f4c1e-0000-4000-8000-000000000020"};
    PageBuildQueue queue;
    std::unique_ptr<MainWindowModel> model;

    void SetUp() override {
        ShellFixture::SetUp();
        Tag tag;
        tag.id = errands;
        tag.name = QStringLiteral("Errands");
        tag.colorStyleClass = QStringLiteral("tag_colour_3");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        published([&] { put(tag); });
    }
    void make(PageKeeping keeping = PageKeeping{}) {
        model = std::make_unique<MainWindowModel>(*stores, keeping, queue);
    }
    void show(AppView view, const std::optional<SidebarItem>& item) {
        stores->navigation().show(view);
        if (item)
            stores->navigation().select(*item);
    }
    const WindowTitleBarModel& bar() { return model->titleBar(); }
};

TEST_F(WindowTitleTest, EachKindOfPageShowsItsOwnTitleBar) {
    ASSERT_TRUE(store.tag(errands).has_value());
    const struct {
        const char* name;
        AppView view;
        std::optional<SidebarItem> item;
        QString title;
        QString glyph;
        std::optional<QColor> tint;
        std::optional<ProjectTitleRing> ring;
        bool renames;
    } cases[] = {
        {"Inbox",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         "Inbox",
         GtdListAppearance::glyph(GtdList::inbox).name(),
         {},
         {},
         false},
        {"Today",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         "Today",
         GtdListAppearance::glyph(GtdList::today).name(),
         {},
         {},
         false},
        {"a project",
         AppView::lists,
         SidebarItem::project(garden),
         "Garden",
         {},
         {},
         ProjectTitleRing{0, false},
         true},
        {"an area", AppView::lists, SidebarItem::area(home), "Home", {}, {}, {}, false},
        // A tag page is never tinted, whatever the tag's colour.
        {"a tag", AppView::lists, SidebarItem::tag(errands), "Errands", {}, {}, {}, false},
        {"Tags", AppView::tags, {}, "Tags", "symbol:tag", {}, {}, false},
        // The Forecast page names its window of days: the remembered preset at first.
        {"Forecast", AppView::forecast, {}, "Next 14 Days", "symbol:calendar", {}, {}, false},
        {"Collections",
         AppView::collections,
         {},
         "Collections",
         "symbol:folder.badge.gearshape",
         {},
         {},
         false},
        {"Logbook", AppView::logbook, {}, "Logbook", "symbol:book", {}, {}, false},
        {"Trash", AppView::trash, {}, "Trash", "symbol:trash", {}, {}, false},
    };
    for (const bool keep : {true, false}) {
        make(PageKeeping{keep, 12, false});
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (keep ? " kept" : " not kept"));
            show(c.view, c.item);
            EXPECT_EQ(bar().title(), c.title);
            EXPECT_EQ(model->windowTitle(), c.title);
            if (!c.glyph.isEmpty()) {
                EXPECT_EQ(bar().glyph(), c.glyph);
            }
            EXPECT_FALSE(bar().glyph().isEmpty());
            EXPECT_EQ(bar().current().tint, c.tint);
            EXPECT_EQ(bar().tinted(), c.tint.has_value());
            EXPECT_EQ(bar().current().project, c.ring);
            EXPECT_EQ(bar().ring(), c.ring.has_value());
            EXPECT_EQ(bar().editor() != nullptr, c.renames);
            // Only Today offers the Today slot menu from its title.
            EXPECT_EQ(bar().current().slotMenu, std::string(c.name) == "Today");
            EXPECT_FALSE(bar().current().scope);
            EXPECT_TRUE(bar().accessory().isEmpty());
            EXPECT_FALSE(bar().hasAccessory());
        }
        // The Review page is titled with the project it shows, as that project's page is, and with the
        // view's own title while it shows none. It follows the queue's selection a moment later.
        show(AppView::review, std::nullopt);
        for (const std::optional<ID<Project>>& chosen :
             {std::optional(garden), std::optional<ID<Project>>()}) {
            SCOPED_TRACE(std::string(chosen ? "Review of Garden" : "Review of nothing") +
                         (keep ? " kept" : " not kept"));
            stores->navigation().selectReviewProject(chosen);
            const QString title = chosen ? QStringLiteral("Garden") : QStringLiteral("Review");
            EXPECT_TRUE(waitUntil([&] { return bar().title() == title; })) << bar().title().toStdString();
            EXPECT_EQ(model->windowTitle(), title);
            EXPECT_EQ(bar().ring(), chosen.has_value());
            if (!chosen) {
                EXPECT_EQ(bar().glyph(), QStringLiteral("symbol:cup.and.saucer"));
            }
        }
    }
}

TEST_F(WindowTitleTest, AProjectOrAreaPageIsTintedWithItsAreasCueAndNoOtherPage) {
    make();
    struct Case {
        const char* name;
        std::optional<QString> cue;
        SidebarItem item;
        std::optional<QColor> tint;
    };
    const Case cases[] = {
        {"the area", QStringLiteral("#3366CC"), SidebarItem::area(home), QColor(0x33, 0x66, 0xCC)},
        {"its project", QStringLiteral("#3366CC"), SidebarItem::project(kitchen), QColor(0x33, 0x66, 0xCC)},
        {"a project of no area", QStringLiteral("#3366CC"), SidebarItem::project(garden), std::nullopt},
        {"a GTD list", QStringLiteral("#3366CC"), SidebarItem::list(GtdList::today), std::nullopt},
        {"a cue that is no colour", QStringLiteral("blue"), SidebarItem::area(home), std::nullopt},
        {"no cue", std::nullopt, SidebarItem::project(kitchen), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area area = *store.area(home);
        area.cueColor = c.cue;
        published([&] { put(area); });
        show(AppView::lists, c.item);
        EXPECT_TRUE(waitUntil([&] { return bar().current().tint == c.tint; }));
        EXPECT_EQ(bar().tinted(), c.tint.has_value());
    }
}

TEST_F(WindowTitleTest, TheBarIsLaidOutAsOneRowWithTheTitleFont) {
    make();
    EXPECT_EQ(bar().spacing(), 8);
    EXPECT_EQ(bar().verticalPadding(), 10);
    EXPECT_EQ(bar().leadingPadding(), 6);
    EXPECT_EQ(bar().trailingPadding(), 12);
    EXPECT_EQ(bar().fontSize(), 22);
    EXPECT_EQ(bar().markFrame(), 24);
    EXPECT_EQ(bar().markRing(), 22);
    EXPECT_EQ(bar().identifier(), QStringLiteral("view-title"));
}

TEST_F(WindowTitleTest, AProjectIsRenamedFromItsTitleAndItsRingFollowsItsTasks) {
    make();
    show(AppView::lists, SidebarItem::project(garden));
    EditableWindowTitle* editor = bar().editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Garden"));

    // Blank and unchanged names put the title back and rename nothing.
    for (const char* typed : {"   ", "Garden", " Garden "}) {
        SCOPED_TRACE(typed);
        editor->setText(QString::fromLatin1(typed));
        editor->submit();
        EXPECT_EQ(editor->text(), QStringLiteral("Garden"));
        EXPECT_EQ(store.project(garden)->name, QStringLiteral("Garden"));
    }

    published([&] {
        editor->setText(QStringLiteral("  Vegetable Garden  "));
        editor->submit();
    });
    EXPECT_EQ(store.project(garden)->name, QStringLiteral("Vegetable Garden"));
    EXPECT_EQ(bar().title(), QStringLiteral("Vegetable Garden"));
    EXPECT_EQ(model->windowTitle(), QStringLiteral("Vegetable Garden"));
    // The same field follows the stored name; leaving it now renames nothing.
    EXPECT_EQ(bar().editor(), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("Vegetable Garden"));
    SignalCount snapshots(&store, &WorkspaceStore::snapshotVersionChanged);
    editor->setFocused(true);
    editor->setFocused(false);
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(snapshots.count(), 0);

    published([&] { stores->actions().completion().setCompleted({dig}, true); });
    ASSERT_TRUE(bar().current().project.has_value());
    EXPECT_DOUBLE_EQ(bar().ringCompletion(), 1.0);
    EXPECT_FALSE(bar().ringCompleted());

    // Another page starts from its own title, with no field where it cannot be renamed.
    show(AppView::lists, SidebarItem::list(GtdList::today));
    EXPECT_EQ(bar().editor(), nullptr);
    show(AppView::lists, SidebarItem::project(kitchen));
    ASSERT_NE(bar().editor(), nullptr);
    EXPECT_EQ(bar().editor()->text(), QStringLiteral("Kitchen"));
}

TEST_F(WindowTitleTest, OnlyAChangedKeyIsRoutedAndOnlyAKnownPageIsForgottenAloud) {
    PageTitles titles;
    SignalCount changes(&titles, &PageTitles::titlesChanged);
    const ViewPage page{AppView::lists, SidebarItem::project(garden)};
    WindowTitleRoute route(page, &titles);
    WindowTitle title{QStringLiteral("Garden"), Glyph::system(QStringLiteral("folder"))};
    title.rename = [](const QString&) {};

    const struct {
        const char* name;
        std::function<void(WindowTitle&)> change;
        bool routed;
    } cases[] = {
        {"first evaluation", [](WindowTitle&) {}, true},
        {"same title again", [](WindowTitle&) {}, false},
        {"a new rename callback only", [](WindowTitle& t) { t.rename = [](const QString&) {}; }, false},
        {"renamed", [](WindowTitle& t) { t.title = QStringLiteral("Vegetables"); }, true},
        {"tinted", [](WindowTitle& t) { t.tint = QColor(Qt::red); }, true},
        {"ring",
         [](WindowTitle& t) {
             t.project = ProjectTitleRing{0.5, false};
         },
         true},
        {"ring moves",
         [](WindowTitle& t) {
             t.project = ProjectTitleRing{0.75, false};
         },
         true},
        {"no rename", [](WindowTitle& t) { t.rename = nullptr; }, true},
        {"an accessory", [](WindowTitle& t) { t.accessory = QUrl(QStringLiteral("qrc:/a.qml")); }, true},
        {"another accessory view only",
         [](WindowTitle& t) { t.accessory = QUrl(QStringLiteral("qrc:/b.qml")); }, false},
        {"slot menu", [](WindowTitle& t) { t.slotMenu = true; }, true},
        {"scope", [](WindowTitle& t) { t.scope = QStringLiteral("plan-1"); }, true},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(title);
        EXPECT_EQ(route.evaluate(title), c.routed);
        expected += c.routed ? 1 : 0;
        EXPECT_EQ(changes.count(), expected);
        ASSERT_NE(titles.title(page), nullptr);
        EXPECT_EQ(titles.title(page)->key(), title.key());
    }

    titles.forget(ViewPage{AppView::forecast});
    EXPECT_EQ(changes.count(), expected);
    titles.forget(page);
    EXPECT_EQ(changes.count(), expected + 1);
    EXPECT_EQ(titles.title(page), nullptr);

    // Without a page or a table nothing is stored.
    WindowTitleRoute nowhere(std::nullopt, &titles);
    EXPECT_FALSE(nowhere.evaluate(title));
    WindowTitleRoute noTable(page, nullptr);
    EXPECT_FALSE(noTable.evaluate(title));
    EXPECT_TRUE(titles.titles().isEmpty());
}

TEST_F(WindowTitleTest, APageWithoutARoutedTitleShowsItsFallback) {
    const ListModel garden =
        stores->actions().pages().listModel(ViewPage{AppView::lists, SidebarItem::project(this->garden)});
    const struct {
        const char* name;
        ViewPage page;
        const ListModel* model;
        QString title;
        Glyph glyph;
    } cases[] = {
        {"Lists", {AppView::lists}, nullptr, "Lists", Glyph::system("list.bullet.rectangle")},
        {"Forecast", {AppView::forecast}, nullptr, "Forecast", Glyph::system("calendar.badge.clock")},
        {"a pinned project page",
         {AppView::lists, SidebarItem::project(this->garden)},
         &garden,
         "Garden",
         garden.glyph},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowTitle title = WindowTitle::fallback(c.page, c.model);
        EXPECT_EQ(title.title, c.title);
        EXPECT_EQ(title.glyph, c.glyph);
        EXPECT_FALSE(title.tint || title.rename || title.accessory || title.project || title.slotMenu ||
                     title.scope);
    }

    // A kept page evicted from the deck takes its title along; the window falls back until it is built.
    // (The Forecast page names itself whatever the deck holds, so the Logbook's page stands in.)
    make();
    show(AppView::logbook, std::nullopt);
    const ViewPage logbook{AppView::logbook};
    ASSERT_NE(model->pageTitles().title(logbook), nullptr);
    model->pageTitles().forget(logbook);
    EXPECT_EQ(bar().title(), QStringLiteral("Logbook"));
    EXPECT_EQ(bar().glyph(), QStringLiteral("symbol:book"));
}

} // namespace
} // namespace vorlenk::test
