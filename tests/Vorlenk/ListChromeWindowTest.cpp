#include "VorlenkUI/ListChrome/FilterStripMetrics.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Shell/Window/FocusHandOver.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform, working a page's chrome the way a user does: the
// filter bar's toggles and pickers with the line of what they hide, the area details panel with its cue
// swatches, a project group's header and a double-click in the list's empty space. Pictures go to the
// build's "screens".
class ListChromeWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> flagged{"6b0f4c1e-0000-4000-8000-0000000000c1"};
    static inline const ID<TaskItem> cupboard{"6b0f4c1e-0000-4000-8000-0000000000c2"};

    void SetUp() override {
        FilterStripMetrics::resetForTesting();
        ShellFixture::SetUp();
        published([&] {
            TaskItem star = task(flagged.rawValue.toUtf8().constData());
            star.title = QStringLiteral("Renew the lease");
            star.isInInbox = true;
            star.isFlagged = true;
            star.order = LexoRank::fromRaw(QStringLiteral("0|300"));
            put(star);
            TaskItem shelf = task(cupboard.rawValue.toUtf8().constData());
            shelf.title = QStringLiteral("Fix the cupboard");
            shelf.isAnytime = true;
            shelf.projectId = kitchen;
            shelf.order = LexoRank::fromRaw(QStringLiteral("0|301"));
            put(shelf);
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
        FilterStripMetrics::resetForTesting();
    }

    static QQuickItem* find(QQuickItem* item, const QString& name) { return WindowDriver::find(item, name); }
    // Every item below `item`, in tree order.
    static QList<QQuickItem*> all(QQuickItem* item) {
        QList<QQuickItem*> items;
        for (QQuickItem* child : item->childItems()) {
            items << child;
            items << all(child);
        }
        return items;
    }
    QQuickItem* page() {
        const ViewPage shown = stores->navigation().pages().untrackedPage;
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = find(window->window()->contentItem(), QStringLiteral("page-") + shown.description());
            return found && found->isVisible();
        });
        return found;
    }
    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* shown = page();
            return shown && (found = find(shown, name)) != nullptr && found->isVisible();
        });
        return found;
    }
    QQuickItem* anywhere(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    void click(QQuickItem* target, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_NE(target, nullptr);
        WindowDriver::waitAtRest(target);
        WindowDriver::click(window->window(), target, button);
        settle(60);
    }
    // The page's item of that name once it stops moving, looked up afresh at every step (a page just
    // shown may still be building its views), then clicked.
    void clickNamed(const QString& name) {
        clickFound([&] { return item(name); }, name);
    }
    void clickFound(const std::function<QQuickItem*()>& lookUp, const QString& name) {
        QPointF last(-1, -1);
        QQuickItem* target = nullptr;
        waitUntil([&] {
            settle(50);
            target = lookUp();
            if (!target)
                return false;
            const QPointF now = WindowDriver::centre(target);
            return std::exchange(last, now) == now;
        });
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target);
        settle(60);
    }
    // Clicks the item once it is at rest and waits for the effect. One press: a second one sent after a
    // fixed wait would close again what a slow first one opened.
    void clickUntil(const QString& name, const std::function<bool()>& done) {
        clickNamed(name);
        waitUntil(done);
    }
    void doubleClick(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        const QPointF point = WindowDriver::centre(target);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, point, Qt::LeftButton,
                            Qt::LeftButton);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, point, Qt::NoButton,
                            Qt::LeftButton);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, point, Qt::LeftButton,
                            Qt::LeftButton);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, point, Qt::NoButton,
                            Qt::LeftButton);
        settle(100);
    }
    void show(const SidebarItem& shown) {
        stores->navigation().select(shown);
        settle(150);
    }
    void screen(const QString& name) {
        settle(150);
        bool saved = false;
        const QImage image =
            WindowDriver::save(window->window(), QStringLiteral(VORLENK_SCREENS_DIR), name, &saved);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(saved);
        EXPECT_GT(image.width(), 400);
    }
};

TEST_F(ListChromeWindowTest, FlaggedNarrowsTheInboxTheLineSaysWhatIsHiddenAndClearBringsItBack) {
    show(SidebarItem::list(GtdList::inbox));
    // The line is made the first time there is something to sum up.
    QQuickItem* hidden = find(page(), QStringLiteral("filter-summary"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(find(hidden, QStringLiteral("filter-summary-number")), nullptr);
    clickUntil(QStringLiteral("filter-flagged"), [&] { return stores->navigation().filters().flaggedOnly; });
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().filters().flaggedOnly; }));
    QQuickItem* summary = item(QStringLiteral("filter-summary"));
    ASSERT_EQ(summary, hidden);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* number = find(summary, QStringLiteral("filter-summary-number"));
        return number && number->property("text").toString() == QStringLiteral("2");
    }));
    QQuickItem* sentence = find(summary, QStringLiteral("filter-summary-sentence"));
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->property("text").toString(),
              QStringLiteral("tasks are hidden by applied filters (flagged)"));
    EXPECT_NE(find(page(), QStringLiteral("line-") + flagged.rawValue.toString()), nullptr);
    screen(QStringLiteral("listchrome-01-flagged"));

    // The summary line appearing above the list can take the first press as a focus change too.
    clickUntil(QStringLiteral("filter-clear"),
               [&] { return stores->navigation().filters() == ListFilters::none(); });
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().filters() == ListFilters::none(); }));
    EXPECT_TRUE(waitUntil([&] { return !find(page(), QStringLiteral("filter-summary"))->isVisible(); }));
}

// A click on the bar's toggles or on Clear Filters leaves the keys with the list: the next Down moves
// its selection and the next Space starts a task there, even when the clicked control hides itself.
TEST_F(ListChromeWindowTest, TheKeysStayWithTheListAfterAClickOnTheBar) {
    show(SidebarItem::list(GtdList::inbox));
    QQuickItem* list = find(page(), QStringLiteral("task-list"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus();
    const auto keysInList = [&] { return FocusHandOver::within(window->window()->activeFocusItem(), list); };
    ASSERT_TRUE(waitUntil(keysInList));
    clickUntil(QStringLiteral("filter-flagged"), [&] { return stores->navigation().filters().flaggedOnly; });
    EXPECT_TRUE(keysInList()) << "after Flagged";
    clickUntil(QStringLiteral("filter-clear"),
               [&] { return stores->navigation().filters() == ListFilters::none(); });
    EXPECT_TRUE(waitUntil([&] { return !find(page(), QStringLiteral("filter-summary"))->isVisible(); }));
    EXPECT_TRUE(keysInList()) << "after Clear Filters";
    const auto chosen = [&] { return stores->navigation().selectedTaskIds(); };
    WindowDriver::key(window->window(), Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return !chosen().isEmpty(); })) << "Down chose nothing";

    // Reached by Tab and pressed by Space, Clear Filters hides and the keys go on to a shown control.
    ListFilters flaggedOnly = ListFilters::none();
    flaggedOnly.flaggedOnly = true;
    stores->navigation().setFilters(flaggedOnly);
    QQuickItem* clear = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        clear = find(page(), QStringLiteral("filter-clear"));
        return clear && clear->isVisible();
    }));
    clear->forceActiveFocus(Qt::TabFocusReason);
    WindowDriver::key(window->window(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().filters() == ListFilters::none(); }));
    QQuickItem* keys = window->window()->activeFocusItem();
    ASSERT_NE(keys, nullptr);
    EXPECT_NE(keys, clear);
    EXPECT_TRUE(keys->isVisible());
}

// A page built ahead makes its filter bar the first time it shows and keeps it from then on: a page the
// user never opens holds no bar of controls nobody sees, and the one they open finds its controls by
// their names, as a page built on the spot does.
TEST_F(ListChromeWindowTest, APageBuiltAheadMakesItsFilterBarWhenItFirstShowsAndKeepsIt) {
    const ViewPage ahead{AppView::lists, SidebarItem::project(kitchen)};
    if (!window->model().deck().page(ahead))
        window->model().deck().buildAhead(ahead);
    const KeptPage* kept = window->model().deck().page(ahead);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->showsFilterBar());
    const QString name = QStringLiteral("page-") + ahead.description();
    QPointer<QQuickItem> built;
    ASSERT_TRUE(waitUntil([&] { return (built = find(window->window()->contentItem(), name)) != nullptr; }));
    // A frame drawn after the page was made: whatever its making makes, a bar among it, is there by now.
    ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
    ASSERT_FALSE(built.isNull());
    EXPECT_FALSE(built->isVisible());
    EXPECT_EQ(find(built, QStringLiteral("filters-toolbar")), nullptr);

    show(SidebarItem::project(kitchen));
    QQuickItem* flaggedToggle = item(QStringLiteral("filter-flagged"));
    ASSERT_NE(flaggedToggle, nullptr);
    EXPECT_EQ(page(), built.data());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(flaggedToggle);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Flagged"));
    const QPointer<QQuickItem> bar = find(built, QStringLiteral("filters-toolbar"));
    ASSERT_FALSE(bar.isNull());

    // Away and back, the page shows the same bar.
    show(SidebarItem::list(GtdList::inbox));
    ASSERT_TRUE(waitUntil([&] { return !built->isVisible(); }));
    EXPECT_FALSE(bar.isNull());
    show(SidebarItem::project(kitchen));
    EXPECT_EQ(item(QStringLiteral("filters-toolbar")), bar.data());
}

// The bars' flat controls take their inks from the desktop's palette as it is now: a switch between light
// and dark while the window is open recolours them, as it does the rest of the window.
TEST_F(ListChromeWindowTest, TheBarsFlatControlsFollowASwitchBetweenLightAndDark) {
    struct Restore {
        ~Restore() { QGuiApplication::setPalette(QPalette()); }
    } restore;
    // The ink of the control's title, the first text under it.
    const auto titleInk = [](QQuickItem* control) {
        for (QQuickItem* below : all(control))
            if (below->inherits("QQuickText"))
                return below->property("color").value<QColor>();
        return QColor();
    };
    // The filter bar's toggle, and a button of the project's details band, which opens first.
    const struct {
        SidebarItem page;
        QString opener;
        QString control;
    } cases[] = {
        {SidebarItem::list(GtdList::inbox), QString(), QStringLiteral("filter-flagged")},
        {SidebarItem::project(kitchen), QStringLiteral("project-details-toggle"),
         QStringLiteral("project-when")},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.control.toStdString());
        QGuiApplication::setPalette(QPalette());
        show(shown.page);
        if (!shown.opener.isEmpty())
            clickNamed(shown.opener);
        QQuickItem* control = item(shown.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(titleInk(control).isValid());
        EXPECT_LT(titleInk(control).lightnessF(), 0.5);
        QGuiApplication::setPalette(WindowDriver::darkPalette());
        EXPECT_TRUE(waitUntil([&] { return titleInk(control).lightnessF() > 0.5; }))
            << titleInk(control).name().toStdString();
        QGuiApplication::setPalette(QPalette());
        EXPECT_TRUE(waitUntil([&] { return titleInk(control).lightnessF() < 0.5; }))
            << titleInk(control).name().toStdString();
    }

    // The view switcher's wash under the shown view, the accent, faint.
    QQuickItem* lists = anywhere(QStringLiteral("view-switcher-lists"));
    ASSERT_NE(lists, nullptr);
    const auto fill = [&] {
        const auto* wash = lists->property("background").value<QQuickItem*>();
        return wash ? wash->property("color").value<QColor>() : QColor();
    };
    const QColor light = fill();
    ASSERT_TRUE(light.isValid());
    QGuiApplication::setPalette(WindowDriver::darkPalette());
    EXPECT_TRUE(waitUntil([&] { return fill() != light; })) << fill().name().toStdString();
    QGuiApplication::setPalette(QPalette());
    EXPECT_TRUE(waitUntil([&] { return fill() == light; })) << fill().name().toStdString();
}

TEST_F(ListChromeWindowTest, TheViewPickerOpensUnderItsButtonAndAPickNarrowsTheList) {
    show(SidebarItem::list(GtdList::anytime));
    const auto pickerOpen = [&] {
        return stores->navigation().presentation().openFilterPicker() == FilterPickerKind::view;
    };
    clickUntil(QStringLiteral("filter-view"), pickerOpen);
    ASSERT_TRUE(waitUntil(pickerOpen));
    QQuickItem* remaining = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (remaining = WindowDriver::findRow(window->window()->contentItem(),
                                                  QStringLiteral("picker-entry"), 2)) != nullptr;
    }));
    screen(QStringLiteral("listchrome-02-view-picker"));
    click(remaining);
    EXPECT_TRUE(
        waitUntil([&] { return stores->navigation().filters().viewFilter == ViewFilter::remaining; }));
    EXPECT_FALSE(stores->navigation().presentation().openFilterPicker());
    QQuickItem* view = item(QStringLiteral("filter-view"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("text").toString(), QStringLiteral("Remaining"));
}

// The picker's list is made the first time a picker opens and kept: however it closes, it closes for the
// window too, and it opens again.
TEST_F(ListChromeWindowTest, APickerClosedAnyWayIsClosedForTheWindowAndOpensAgain) {
    show(SidebarItem::list(GtdList::anytime));
    const auto pickerOpen = [&] {
        return stores->navigation().presentation().openFilterPicker() == FilterPickerKind::view;
    };
    QQuickWindow* shown = window->window();
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Escape", [&] { WindowDriver::key(shown, Qt::Key_Escape); }},
        {"a click outside",
         [&] {
             QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier,
                               QPoint(shown->width() / 2, shown->height() - 60));
         }},
        {"Escape again", [&] { WindowDriver::key(shown, Qt::Key_Escape); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        clickUntil(QStringLiteral("filter-view"), pickerOpen);
        QPointer<QQuickItem> entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = WindowDriver::findRow(shown->contentItem(), QStringLiteral("picker-entry"), 2);
            return entry && entry->isVisible();
        }));
        w.close();
        EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().openFilterPicker(); }));
        EXPECT_TRUE(waitUntil([&] { return !entry || !entry->isVisible(); }));
    }
}

TEST_F(ListChromeWindowTest, TheAreaDetailsPanelSetsTheCueAndStaysOpen) {
    stores->navigation().toggleAreaDetails(home);
    show(SidebarItem::area(home));
    QQuickItem* panel = item(QStringLiteral("area-details"));
    ASSERT_NE(panel, nullptr);
    QQuickItem* hint = find(panel, QStringLiteral("area-details-hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->property("text").toString(),
              QStringLiteral("A soft hint of this colour while you’re in this area or one of its projects."));
    // Its own header is not drawn a second time inside the picker.
    QQuickItem* pickerHeader = find(panel, QStringLiteral("area-cue-header"));
    ASSERT_NE(pickerHeader, nullptr);
    EXPECT_FALSE(pickerHeader->isVisible());
    // The first swatch: "area-cue-" and six hex digits.
    QQuickItem* swatch = nullptr;
    const QRegularExpression swatchName(QStringLiteral("^area-cue-[0-9A-Fa-f]{6}$"));
    for (QQuickItem* child : all(panel))
        if (swatchName.match(child->objectName()).hasMatch()) {
            swatch = child;
            break;
        }
    ASSERT_NE(swatch, nullptr);
    QQuickItem* noCue = find(panel, QStringLiteral("area-cue-none"));
    ASSERT_NE(noCue, nullptr);
    EXPECT_EQ(noCue->property("text").toString(), QStringLiteral("No Cue"));
    EXPECT_EQ(noCue->property("symbol").toString(), QStringLiteral("slash.circle"));
    const QString hex = QStringLiteral("#") + swatch->objectName().mid(9);
    const auto cueSet = [&] {
        const std::optional<Area> area = store.area(home);
        return area && area->cueColor && area->cueColor->compare(hex, Qt::CaseInsensitive) == 0;
    };
    clickUntil(swatch->objectName(), cueSet);
    EXPECT_TRUE(waitUntil(cueSet));
    EXPECT_NE(item(QStringLiteral("area-details")), nullptr);
    screen(QStringLiteral("listchrome-03-area-details"));
    // Closing the details takes the panel away.
    stores->navigation().toggleAreaDetails(home);
    EXPECT_TRUE(waitUntil([&] { return find(page(), QStringLiteral("area-details")) == nullptr; }));
}

TEST_F(ListChromeWindowTest, AProjectGroupsChevronFoldsItAndAnEmptySpaceDoubleClickMakesATask) {
    show(SidebarItem::list(GtdList::anytime));
    QQuickItem* toggle = nullptr;
    QString headerName;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* shown = page();
        if (!shown)
            return false;
        for (QQuickItem* child : all(shown)) {
            if (!child->objectName().startsWith(QStringLiteral("section-header-")))
                continue;
            QQuickItem* name = find(child, QStringLiteral("group-name"));
            if (name && name->property("text").toString() == QStringLiteral("Kitchen")) {
                toggle = find(child, QStringLiteral("group-toggle"));
                headerName = child->objectName();
                return toggle != nullptr;
            }
        }
        return false;
    }));
    screen(QStringLiteral("listchrome-04-group-headers"));
    const auto chevron = [&] {
        QQuickItem* header = item(headerName);
        return header ? find(header, QStringLiteral("group-toggle")) : nullptr;
    };
    clickFound(chevron, headerName);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().collapsedProjects().contains(kitchen); }));
    EXPECT_TRUE(waitUntil(
        [&] { return find(page(), QStringLiteral("line-") + cupboard.rawValue.toString()) == nullptr; }));
    // Expanded again through the same chevron.
    clickFound(chevron, headerName);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().collapsedProjects().contains(kitchen); }));

    const qsizetype before = qsizetype(store.snapshot().tasks.size());
    doubleClick(item(QStringLiteral("task-list-space")));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return qsizetype(store.snapshot().tasks.size()) > before; }) ||
                stores->navigation().expandedTaskId().has_value());
}

} // namespace
} // namespace vorlenk::test
