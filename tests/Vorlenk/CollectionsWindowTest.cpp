#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace with no collection: a
// collection made from the sidebar's empty state through the editor sheet, shown with its task, then
// edited from the row menu; the workspace rows checked after each step.
class CollectionsWindowTest : public MainWindowFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        stores->navigation().show(AppView::collections);
    }
    void TearDown() override { window.reset(); }

    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = WindowDriver::findVisible(window->window()->contentItem(), name);
            if (!found)
                found = WindowDriver::findVisible(window->window()->contentItem()->parentItem(), name);
            return found != nullptr;
        });
        return found ? found : WindowDriver::waitFor(window->window(), name);
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::waitAtRest(target);
        WindowDriver::click(window->window(), target);
    }
    void type(const QString& name, const QString& text) {
        QQuickItem* field = item(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        field->forceActiveFocus();
        for (const QChar c : text)
            WindowDriver::key(window->window(), 0, Qt::NoModifier, QString(c));
    }
    void screen(const QString& name) {
        settle(150);
        bool saved = false;
        const QImage image =
            WindowDriver::save(window->window(), QStringLiteral(VORLENK_SCREENS_DIR), name, &saved);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(saved);
        EXPECT_GT(image.width(), 600);
    }
    std::optional<TaskCollection> named(const QString& name) {
        for (const TaskCollection& collection : store.collections())
            if (collection.name == name)
                return collection;
        return std::nullopt;
    }
};

TEST_F(CollectionsWindowTest, ACollectionIsMadeInTheSheetShownAndEditedFromItsMenu) {
    // No collection: the sidebar's empty state and the content's no-selection note.
    ASSERT_NE(item(QStringLiteral("collection-list-empty")), nullptr);
    ASSERT_NE(item(QStringLiteral("collection-content-empty")), nullptr);
    screen(QStringLiteral("collections-empty"));

    click(QStringLiteral("collection-list-new"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("collection-editor-name")) != nullptr; }));
    QQuickItem* ok = item(QStringLiteral("collection-editor-ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    type(QStringLiteral("collection-editor-name"), QStringLiteral("Inbox work"));
    EXPECT_TRUE(waitUntil([&] { return ok->isEnabled(); }));
    click(QStringLiteral("collection-editor-add-rule"));
    ASSERT_NE(item(QStringLiteral("collection-rule-0")), nullptr);
    EXPECT_NE(item(QStringLiteral("collection-rule-tags-0")), nullptr);
    // The keyboard goes on to the new rule, not off with the button.
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("collection-rule-field-0"))->hasActiveFocus(); }));
    screen(QStringLiteral("collections-editor-new"));

    // The rule becomes "Project is not set": all tasks without a project.
    CollectionEditorSheetModel& sheet = window->model().collectionEditor();
    ASSERT_NE(sheet.rules(), nullptr);
    const QString rowId = sheet.rules()->value(0, CollectionRuleRows::rowIdRole).toString();
    sheet.rules()->chooseField(rowId, 1);
    sheet.rules()->chooseCondition(rowId, 2);
    EXPECT_TRUE(waitUntil([&] {
        return WindowDriver::findVisible(window->window()->contentItem()->parentItem(),
                                         QStringLiteral("collection-rule-id-0")) == nullptr;
    }));
    // The line reads out as the rule's sentence.
    EXPECT_TRUE(waitUntil([&] {
        return QAccessible::queryAccessibleInterface(item(QStringLiteral("collection-rule-0")))
                   ->text(QAccessible::Description) == QStringLiteral("Project is not set");
    })) << QAccessible::queryAccessibleInterface(item(QStringLiteral("collection-rule-0")))
               ->text(QAccessible::Description)
               .toStdString();
    const qint64 before = store.snapshotVersion();
    click(QStringLiteral("collection-editor-ok"));
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before && named("Inbox work"); }));
    const TaskCollection created = *named(QStringLiteral("Inbox work"));
    EXPECT_EQ(created.icon, QStringLiteral("folder"));
    ASSERT_TRUE(ruleSet(created).rules());
    EXPECT_EQ(ruleSet(created).rules()->size(), 1u);
    EXPECT_EQ(ruleSet(created).rules()->front().op, FilterOperator::isNull);
    EXPECT_FALSE(sheet.presented());

    // The new collection is selected: its row, and its tasks under no note.
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::collection(created.id));
    ASSERT_NE(item(QStringLiteral("collection-") + created.id.rawValue.toString()), nullptr);
    EXPECT_TRUE(waitUntil([&] { return window->model().collectionsContent().emptyState().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return window->model().windowTitle() == QStringLiteral("Inbox work"); }));
    screen(QStringLiteral("collections-shown"));

    // Edit Collection… from the row's menu opens the sheet on it; a new icon is saved alone.
    window->model().collectionsSidebar().editCollection(created.id.rawValue);
    ASSERT_TRUE(waitUntil([&] { return sheet.presented(); }));
    EXPECT_EQ(sheet.title(), QStringLiteral("Edit Collection"));
    sheet.editor()->setIconText(QStringLiteral("zap"));
    ASSERT_NE(item(QStringLiteral("collection-rule-0")), nullptr);
    screen(QStringLiteral("collections-editor-edit"));
    const qint64 beforeEdit = store.snapshotVersion();
    click(QStringLiteral("collection-editor-ok"));
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > beforeEdit; }));
    EXPECT_EQ(store.collection(created.id)->icon, QStringLiteral("zap"));
    EXPECT_EQ(store.collection(created.id)->filterRulesJSON, created.filterRulesJSON);
}

// The empty rules area's Add Rule pressed by its keys hands them to the new rule's field picker: it holds
// them with its ring, and Space opens its list there. (Return presses a button where the desktop's theme
// says so, as on X11; Space does everywhere.)
TEST_F(CollectionsWindowTest, AddRulePressedByKeysHandsThemToTheNewRulesFieldPicker) {
    click(QStringLiteral("collection-list-new"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("collection-editor-name")) != nullptr; }));
    QQuickItem* add = item(QStringLiteral("collection-editor-add-rule"));
    ASSERT_NE(add, nullptr);
    add->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return add->property("visualFocus").toBool(); }));
    WindowDriver::key(window->window(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QQuickItem* picker = item(QStringLiteral("collection-rule-field-0"));
    ASSERT_NE(picker, nullptr);
    QQuickWindow* view = window->window();
    EXPECT_TRUE(waitUntil([&] { return view->activeFocusItem() == picker; }))
        << (view->activeFocusItem() ? view->activeFocusItem()->objectName().toStdString() : "nothing");
    EXPECT_TRUE(picker->property("visualFocus").toBool());
    WindowDriver::key(view, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    const auto* list = picker->property("popup").value<QObject*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }));
    // Open, the list shows every field.
    const auto* rows = list->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(waitUntil([&] { return rows->property("count").toInt() > 1; }));
    WindowDriver::key(view, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }));
    EXPECT_EQ(view->activeFocusItem(), picker);
}

// Return and Enter take OK wherever the keys are in the sheet: on the name, the icon button, the match
// logic box, the empty state's Add Rule, a rule's field picker, its Remove and Add buttons (Space stays
// theirs). With OK disabled they do nothing and the sheet stays.
TEST_F(CollectionsWindowTest, ReturnTakesOKFromEveryControlOfTheSheetWhileOKIsEnabled) {
    struct Case {
        const char* control;
        bool withRule;
        Qt::Key key;
    };
    const Case cases[] = {
        {"collection-editor-name", false, Qt::Key_Return},
        {"collection-editor-icon", false, Qt::Key_Return},
        {"collection-editor-logic", false, Qt::Key_Return},
        {"collection-editor-logic", false, Qt::Key_Enter},
        {"collection-editor-add-rule", false, Qt::Key_Return},
        {"collection-rule-field-0", true, Qt::Key_Return},
        {"collection-rule-field-0", true, Qt::Key_Enter},
        {"collection-rule-condition-0", true, Qt::Key_Return},
        {"collection-rule-remove-0", true, Qt::Key_Return},
        {"collection-rule-add-0", true, Qt::Key_Return},
    };
    CollectionEditorSheetModel& sheet = window->model().collectionEditor();
    QQuickWindow* view = window->window();
    int number = 0;
    for (const Case& test : cases) {
        const QString control = QString::fromLatin1(test.control);
        SCOPED_TRACE(test.control + std::string(test.key == Qt::Key_Enter ? " Enter" : " Return"));
        stores->actions().collections().newCollection();
        ASSERT_TRUE(waitUntil([&] { return sheet.presented(); }));
        QQuickItem* ok = item(QStringLiteral("collection-editor-ok"));
        ASSERT_NE(ok, nullptr);
        if (test.withRule) {
            sheet.addRule();
            ASSERT_NE(item(QStringLiteral("collection-rule-0")), nullptr);
        }
        QQuickItem* target = item(control);
        ASSERT_NE(target, nullptr);
        WindowDriver::waitAtRest(target);
        target->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([&] { return target->hasActiveFocus(); }));

        // No name yet: OK is off, and Return leaves the sheet open with nothing saved.
        ASSERT_FALSE(ok->isEnabled());
        const qint64 untouched = store.snapshotVersion();
        WindowDriver::key(view, test.key);
        settle(50);
        EXPECT_TRUE(sheet.presented());
        EXPECT_EQ(store.snapshotVersion(), untouched);
        EXPECT_EQ(view->activeFocusItem(), target);

        const QString name = QStringLiteral("By keys %1").arg(++number);
        sheet.editor()->setName(name);
        ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }));
        const qint64 before = store.snapshotVersion();
        WindowDriver::key(view, test.key);
        EXPECT_TRUE(waitUntil([&] { return store.snapshotVersion() > before && named(name); }));
        EXPECT_TRUE(waitUntil([&] { return !sheet.presented(); }));
        if (sheet.presented())
            sheet.cancel();
    }
}

// An open list takes Return for its entry: the sheet stays, and the rule holds the picked field.
TEST_F(CollectionsWindowTest, ReturnOnAnOpenPickerPicksItsEntryAndKeepsTheSheet) {
    CollectionEditorSheetModel& sheet = window->model().collectionEditor();
    QQuickWindow* view = window->window();
    stores->actions().collections().newCollection();
    ASSERT_TRUE(waitUntil([&] { return sheet.presented(); }));
    sheet.editor()->setName(QStringLiteral("Picked"));
    sheet.addRule();
    QQuickItem* picker = item(QStringLiteral("collection-rule-field-0"));
    ASSERT_NE(picker, nullptr);
    WindowDriver::waitAtRest(picker);
    picker->forceActiveFocus(Qt::TabFocusReason);
    const int before = picker->property("currentIndex").toInt();
    WindowDriver::key(view, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    const auto* list = picker->property("popup").value<QObject*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }));
    WindowDriver::key(view, Qt::Key_Down);
    WindowDriver::key(view, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }));
    EXPECT_TRUE(sheet.presented());
    EXPECT_FALSE(named(QStringLiteral("Picked")));
    EXPECT_TRUE(waitUntil([&] { return picker->property("currentIndex").toInt() == before + 1; }))
        << picker->property("currentIndex").toInt();
    sheet.cancel();
}

// A collection without rules shows no tasks but a note with Edit Collection…, which opens the sheet on it.
TEST_F(CollectionsWindowTest, ACollectionWithoutRulesOffersItsEditorFromItsNote) {
    click(QStringLiteral("collection-list-new"));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("collection-editor-name")) != nullptr; }));
    type(QStringLiteral("collection-editor-name"), QStringLiteral("Later"));
    QQuickItem* ok = item(QStringLiteral("collection-editor-ok"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }));
    click(QStringLiteral("collection-editor-ok"));
    ASSERT_TRUE(waitUntil([&] { return named(QStringLiteral("Later")).has_value(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return window->model().collectionsContent().emptyState() == QStringLiteral("noRules"); }));

    CollectionEditorSheetModel& sheet = window->model().collectionEditor();
    ASSERT_TRUE(waitUntil([&] { return !sheet.presented(); }));
    QQuickItem* edit = item(QStringLiteral("collection-content-edit"));
    ASSERT_NE(edit, nullptr);
    screen(QStringLiteral("collections-no-rules"));
    click(QStringLiteral("collection-content-edit"));
    ASSERT_TRUE(waitUntil([&] { return sheet.presented(); }));
    EXPECT_EQ(sheet.title(), QStringLiteral("Edit Collection"));
}

} // namespace
} // namespace vorlenk::test
