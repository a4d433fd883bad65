#include "PartWindow.h"
#include "support/EventLoop.h"
#include "support/MarkupProbe.h"
#include "support/TempDir.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A view engine as the program prepares every one of its engines, given what a slip would hand it: a
// rich text holding a name's markup, and a picture at an address. It asks no server: the picture fails
// at once, and the text's picture from the server is never asked for. (A rich text reads a local
// picture file itself, before the engine is asked; names are kept out of rich text for that.)
TEST(ClosedViewEngineTest, ARichTextOrAPictureAsksNoServer) {
    TempDir dir;
    MarkupProbe probe(dir.file(QStringLiteral("probe.png")));
    ASSERT_TRUE(probe.ready());
    const QString body = QStringLiteral(R"(
        required property string rich
        required property url picture
        Column {
            Text { objectName: "rich"; textFormat: Text.RichText; text: window.rich }
            Image { objectName: "picture"; source: window.picture }
        }
        )");
    PartWindow part(body,
                    {{QStringLiteral("rich"), probe.marked(QStringLiteral("Name"))},
                     {QStringLiteral("picture"), probe.serverUrl(QStringLiteral("picture"))}},
                    false);
    ASSERT_TRUE(part.ok());
    QQuickItem* rich = part.item(QStringLiteral("rich"));
    QQuickItem* picture = part.item(QStringLiteral("picture"));
    ASSERT_NE(rich, nullptr);
    ASSERT_NE(picture, nullptr);
    // 3 is Image.Error: the closed network refused the address; a server that took it never answers.
    const auto failed = [&] { return picture->property("status").toInt() == 3; };
    EXPECT_TRUE(waitUntil([&] { return failed() || probe.asked() > 0; }));
    EXPECT_TRUE(failed()) << "status " << picture->property("status").toInt();
    EXPECT_EQ(probe.asked(), 0);
}

} // namespace
} // namespace vorlenk::test
