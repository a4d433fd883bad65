#include "VorlenkUI/Shell/FirstFrame/FirstFrameFonts.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"

#include <QFontInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <set>
#include <tuple>

namespace vorlenk::test {
namespace {

// A font engine as Qt keeps it for a thread: the face, the size in pixels and the weight asked for.
using Engine = std::tuple<QString, int, int, bool>;

Engine engineOf(const QFont& font) {
    const QFontInfo info(font);
    return {info.family(), info.pixelSize(), font.weight(), info.italic()};
}

// Every item that lays its text out, shown or not: a hidden label is measured all the same.
void collect(const QQuickItem* item, std::set<Engine>& engines) {
    const QVariant font = item->property("font");
    const QVariant text = item->property("text");
    if (font.metaType() == QMetaType::fromType<QFont>() && !text.toString().isEmpty())
        engines.insert(engineOf(font.value<QFont>()));
    for (const QQuickItem* child : item->childItems())
        collect(child, engines);
}

// The real main window on the offscreen platform over the fixture workspace: the fonts its items lay
// out for the first frame are all among those the main thread makes while it waits for the window's
// view, so drawing that frame makes no font engine of its own.
class FirstFrameFontsWindowTest : public MainWindowFixture {};

TEST_F(FirstFrameFontsWindowTest, MakesAheadEveryFontTheFirstFrameLaysOut) {
    std::set<Engine> ahead;
    for (const QFont& font : FirstFrameFonts::fonts())
        ahead.insert(engineOf(font));

    window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    std::set<Engine> drawn;
    bool framed = false;
    // Read at the first frame itself, before the pages built ahead while idle add fonts of their own.
    QObject::connect(window->window(), &QQuickWindow::frameSwapped, window->window(), [&] {
        if (framed)
            return;
        framed = true;
        QQuickItem* content = window->window()->contentItem();
        collect(content->parentItem() ? content->parentItem() : content, drawn);
    });
    window->show();
    ASSERT_TRUE(waitUntil([&] { return framed; }));

    EXPECT_GT(drawn.size(), 4u);
    for (const auto& [family, pixels, weight, italic] : drawn)
        EXPECT_TRUE(ahead.count({family, pixels, weight, italic}))
            << family.toStdString() << " " << pixels << " px, weight " << weight << (italic ? " italic" : "");
}

} // namespace
} // namespace vorlenk::test
