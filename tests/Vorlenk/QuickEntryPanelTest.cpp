#include "VorlenkUI/Shell/QuickEntryController.h"
#include "VorlenkUI/Shell/ShellFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The real quick-entry panel on the offscreen platform over the fixture workspace.
class QuickEntryPanelTest : public ShellFixture {
public:
    std::unique_ptr<QuickEntryController> controller;
    bool active = false;

    void SetUp() override {
        ShellFixture::SetUp();
        controller = std::make_unique<QuickEntryController>(stores->actions(), defaults);
        controller->isApplicationActive = [this] { return active; };
    }

    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const QString& name) { return find(controller->panel()->contentItem(), name); }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        const QPointF point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QGuiApplication::sendEvent(controller->panel(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QGuiApplication::sendEvent(controller->panel(), &release);
        settle(50);
    }
    void screen(const QString& name) {
        settle(100);
        const QImage image = controller->panel()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), QuickEntryPlacement::width);
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
    }
    std::optional<TaskItem> taskTitled(const QString& title) {
        for (const TaskItem& task : store.snapshot().tasks)
            if (task.title == title)
                return task;
        return std::nullopt;
    }
};

TEST_F(QuickEntryPanelTest, OverAnotherApplicationItCapturesIntoTheInboxAndClosesAfterAdding) {
    stores->navigation().select(SidebarItem::project(garden));
    EXPECT_FALSE(controller->isVisible());
    controller->show();
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(controller->model().destinationTitle(), QStringLiteral("Inbox"));
    QQuickItem* add = item(QStringLiteral("quick-entry-add"));
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());

    controller->model().setText(QStringLiteral("Call the plumber #home"));
    EXPECT_TRUE(waitUntil([&] { return add->isEnabled(); }));
    EXPECT_EQ(item(QStringLiteral("quick-entry-field"))->property("text").toString(),
              QStringLiteral("Call the plumber #home"));
    screen(QStringLiteral("20-quick-entry"));

    published([&] { click(QStringLiteral("quick-entry-add")); });
    const auto created = taskTitled(QStringLiteral("Call the plumber"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->isInInbox);
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    EXPECT_EQ(controller->model().text(), QString());
    // Its place is kept for the next time.
    const auto stored = defaults->stringValue(QuickEntryController::frameKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(QuickEntryPlacement::frameFromText(*stored).has_value());
}

TEST_F(QuickEntryPanelTest, InFrontItCapturesIntoThePageOnScreenAndEscapeClosesWithoutAdding) {
    active = true;
    stores->navigation().select(SidebarItem::project(garden));
    controller->show(std::nullopt, QStringLiteral("Buy bulbs"), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    EXPECT_EQ(controller->model().destinationTitle(), QStringLiteral("Garden"));
    const int focus = controller->model().focusToken();
    // Shown again while visible: the text is replaced and the field takes the keyboard again.
    controller->show(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(controller->model().text(), QString());
    EXPECT_EQ(controller->model().focusToken(), focus + 1);

    controller->model().setText(QStringLiteral("Buy bulbs"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(controller->panel(), &escape);
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
    EXPECT_EQ(controller->model().text(), QString());
    settle(50);
    EXPECT_FALSE(taskTitled(QStringLiteral("Buy bulbs")));

    controller->toggle();
    EXPECT_TRUE(waitUntil([&] { return controller->isVisible(); }));
    controller->toggle();
    EXPECT_TRUE(waitUntil([&] { return !controller->isVisible(); }));
}

} // namespace
} // namespace vorlenk::test
