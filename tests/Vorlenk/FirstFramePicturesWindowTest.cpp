#include "VorlenkUI/Shell/FirstFrame/FirstFramePictures.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace keeps the glyph icons of its
// first frame that shows the workspace for the next start, every one that frame lays out and each once; the
// next window made on the same preferences keeps its own in place of what an older start left there.
class FirstFramePicturesWindowTest : public MainWindowFixture {};

TEST_F(FirstFramePicturesWindowTest, KeepsEveryGlyphIconOfTheFirstWorkspaceFrameForTheNextStart) {
    ASSERT_FALSE(defaults->contains(FirstFramePictures::key));
    window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    std::vector<PaintedIconPicture> drawn;
    // Read at that frame itself, before the pages built ahead while idle add icons of their own.
    QObject::connect(window->window(), &QQuickWindow::frameSwapped, window->window(), [&] {
        if (!drawn.empty() || store.snapshotVersion() < 1)
            return;
        QQuickItem* content = window->window()->contentItem();
        drawn = FirstFramePictures::shownUnder(content->parentItem() ? *content->parentItem() : *content);
    });
    window->show();
    ASSERT_TRUE(waitUntil([&] { return defaults->contains(FirstFramePictures::key); }));
    ASSERT_GT(drawn.size(), 4u);

    const QStringList kept = defaults->stringListValue(FirstFramePictures::key).value_or(QStringList());
    EXPECT_EQ(kept.join(u'\n').toStdString(), FirstFramePictures::texts(drawn).join(u'\n').toStdString());
    std::vector<PaintedIconPicture> read;
    for (const QString& text : kept) {
        const std::optional<PaintedIconPicture> picture = FirstFramePictures::parse(text);
        ASSERT_TRUE(picture) << text.toStdString();
        read.push_back(*picture);
    }
    EXPECT_TRUE(read == drawn);

    window.reset();
    defaults->set(FirstFramePictures::key, kept + QStringList{QStringLiteral("left from an older start")});
    openMainWindow();
    ASSERT_TRUE(waitUntil([&] { return defaults->stringListValue(FirstFramePictures::key) == kept; }));
}

} // namespace
} // namespace vorlenk::test
