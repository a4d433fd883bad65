#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vorlenk::test {
namespace {

// Inbox rows whose titles hold emoji the sans-serif face draws too, in black and white and small: a
// lightning bolt before capitals, and a long title that must be cut.
class EmojiTitlesWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> star{"6b0f4c1e-0000-4000-8000-0000000000e1"};
    static inline const ID<TaskItem> longOne{"6b0f4c1e-0000-4000-8000-0000000000e2"};
    static inline const ID<TaskItem> marked{"6b0f4c1e-0000-4000-8000-0000000000e3"};
    static inline const QString markedTitle = QStringLiteral("<i>HHH</i> &amp;");
    static inline const QString starTitle = QString::fromUtf8("\xE2\x9A\xA1   HHH");
    static inline const QString longTitle =
        QString::fromUtf8("\xE2\x98\x95 ") +
        QStringLiteral("Plan the whole summer trip to the lake ").repeated(8);

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            TaskItem t = task(star.rawValue.toUtf8().constData());
            t.title = starTitle;
            t.isInInbox = true;
            t.order = LexoRank::fromRaw(QStringLiteral("0|zy"));
            put(t);
            TaskItem l = task(longOne.rawValue.toUtf8().constData());
            l.title = longTitle;
            l.isInInbox = true;
            l.order = LexoRank::fromRaw(QStringLiteral("0|zz"));
            put(l);
            TaskItem m = task(marked.rawValue.toUtf8().constData());
            m.title = markedTitle;
            m.isInInbox = true;
            m.order = LexoRank::fromRaw(QStringLiteral("0|zzz"));
            put(m);
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QQuickWindow* quick() { return window->window(); }
    QQuickItem* title(const ID<TaskItem>& id) {
        QQuickItem* line = nullptr;
        const QString name = QStringLiteral("line-") + id.rawValue.toString();
        waitUntil(
            [&] { return (line = WindowDriver::findVisible(quick()->contentItem(), name)) != nullptr; });
        if (!line)
            return nullptr;
        WindowDriver::waitAtRest(line);
        return WindowDriver::find(line, QStringLiteral("task-title"));
    }
};

// The ink of one glyph, or of a run of glyphs standing together, in a picture.
struct Ink {
    int top = 0;
    int bottom = -1;
    int saturated = 0;
    int height() const { return bottom - top + 1; }
};

// The inks of the glyph groups in `box`, left to right: columns with ink separated by blank columns.
std::vector<Ink> inks(const QImage& picture, const QRect& box) {
    const QColor ground = picture.pixelColor(box.topLeft());
    auto inked = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                   std::abs(c.blue() - ground.blue()) >
               90;
    };
    std::vector<Ink> found;
    bool inGroup = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        Ink column;
        column.top = box.bottom() + 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (!inked(x, y))
                continue;
            column.top = std::min(column.top, y);
            column.bottom = std::max(column.bottom, y);
            const QColor c = picture.pixelColor(x, y).toHsv();
            if (c.hsvSaturationF() > 0.4 && c.valueF() > 0.3)
                ++column.saturated;
        }
        if (column.bottom < 0) {
            inGroup = false;
            continue;
        }
        if (!inGroup) {
            found.push_back(column);
            inGroup = true;
            continue;
        }
        Ink& group = found.back();
        group.top = std::min(group.top, column.top);
        group.bottom = std::max(group.bottom, column.bottom);
        group.saturated += column.saturated;
    }
    return found;
}

// A lightning bolt in a title is drawn in colour and at least as tall as the capitals beside it, not as
// the sans face's small black-and-white bolt.
TEST_F(EmojiTitlesWindowTest, AnEmojiInATitleIsDrawnInColourAtTheTextsSize) {
    QQuickItem* text = title(star);
    ASSERT_NE(text, nullptr);
    WindowDriver::screen(quick(), QStringLiteral("emoji-title-rows"));
    const QImage picture = quick()->grabWindow();
    ASSERT_FALSE(picture.isNull());
    const qreal scale = picture.width() / quick()->width();
    const QRectF scene = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    const QRect box = QRectF(scene.topLeft() * scale, scene.size() * scale).toAlignedRect() & picture.rect();
    const std::vector<Ink> found = inks(picture, box);
    // The star, then the three capitals standing together.
    ASSERT_GE(found.size(), 2u);
    const Ink& starInk = found.front();
    const Ink& capitals = found.back();
    EXPECT_GE(starInk.height(), capitals.height())
        << "star " << starInk.height() << " capitals " << capitals.height();
    EXPECT_LE(starInk.height(), 2 * capitals.height());
    EXPECT_GT(starInk.saturated, 10) << "the bolt has no colour";
    EXPECT_EQ(capitals.saturated, 0);
}

// A title with emoji too long for its row is cut at its end as any other title is, within its width.
TEST_F(EmojiTitlesWindowTest, ALongTitleWithEmojiIsCutWithinItsRow) {
    QQuickItem* text = title(longOne);
    ASSERT_NE(text, nullptr);
    QQuickItem* line = text->parentItem();
    ASSERT_TRUE(waitUntil([&] {
        return text->property("text").toString().contains(QChar(0x2026)) &&
               text->property("contentWidth").toDouble() <= text->width() + 0.5;
    })) << text->property("text").toString().toStdString();
    EXPECT_LE(text->mapRectToScene(QRectF(0, 0, text->width(), 1)).right(),
              line->mapRectToScene(QRectF(0, 0, line->width(), 1)).right() + 0.5);
    EXPECT_EQ(text->property("lineCount").toInt(), 1);
}

// A title is the person's text, wherever it came from: what looks like markup is drawn as typed.
TEST_F(EmojiTitlesWindowTest, ATitleThatLooksLikeMarkupIsDrawnAsTyped) {
    QQuickItem* text = title(marked);
    ASSERT_NE(text, nullptr);
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    EXPECT_NEAR(text->property("contentWidth").toDouble(), metrics.horizontalAdvance(markedTitle), 2.0);
}

// Titles another computer stored longer than any title the program takes: one emoji under 100,000
// combining marks, and 50,000 letters and emoji in turn. The window opens on them at once, and each row
// lays out no more of its title than a title holds, cut within its row.
class PulledTitlesWindowTest : public EmojiTitlesWindowTest {
public:
    static inline const ID<TaskItem> piled{"6b0f4c1e-0000-4000-8000-0000000000f1"};
    static inline const ID<TaskItem> pairs{"6b0f4c1e-0000-4000-8000-0000000000f2"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            TaskItem p = task(piled.rawValue.toUtf8().constData());
            p.title = QString::fromUtf8("\xF0\x9F\x98\x80") + QString(100000, QChar(0x0301));
            p.isInInbox = true;
            p.order = LexoRank::fromRaw(QStringLiteral("0|zy"));
            put(p);
            TaskItem l = task(pairs.rawValue.toUtf8().constData());
            l.title.clear();
            for (int i = 0; i < 50000; ++i)
                l.title += QChar(u'a' + i % 26) + QString::fromUtf8("\xF0\x9F\x98\xBA");
            l.isInInbox = true;
            l.order = LexoRank::fromRaw(QStringLiteral("0|zz"));
            put(l);
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
};

TEST_F(PulledTitlesWindowTest, ARowDrawsNoMoreOfAPulledTitleThanATitleHoldsAndCutsItWithinTheRow) {
    QQuickItem* marks = title(piled);
    ASSERT_NE(marks, nullptr);
    EXPECT_LE(marks->property("text").toString().count(QChar(0x0301)), 31)
        << "a character is drawn with no more than its first 32 units";
    EXPECT_EQ(marks->property("lineCount").toInt(), 1);

    QQuickItem* text = title(pairs);
    ASSERT_NE(text, nullptr);
    QQuickItem* line = text->parentItem();
    ASSERT_TRUE(waitUntil([&] {
        return text->property("text").toString().contains(QChar(0x2026)) &&
               text->property("contentWidth").toDouble() <= text->width() + 0.5;
    })) << text->property("text").toString().left(200).toStdString();
    EXPECT_LE(text->mapRectToScene(QRectF(0, 0, text->width(), 1)).right(),
              line->mapRectToScene(QRectF(0, 0, line->width(), 1)).right() + 0.5);
    EXPECT_EQ(text->property("lineCount").toInt(), 1);
    WindowDriver::screen(quick(), QStringLiteral("pulled-title-rows"));

    // The open editor's title field holds no more of it either, and closing it untouched writes nothing.
    const QString stored = store.task(piled)->title;
    stores->navigation().setExpandedTaskId(piled);
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        field = WindowDriver::find(quick()->contentItem(), QStringLiteral("task-title-field"));
        return field && field->isVisible();
    }));
    EXPECT_LE(field->property("text").toString().size(), 32);
    stores->navigation().setExpandedTaskId(std::nullopt);
    ASSERT_TRUE(waitUntil(
        [&] { return !WindowDriver::find(quick()->contentItem(), QStringLiteral("task-title-field")); }));
    EXPECT_EQ(store.task(piled)->title, stored);
}

} // namespace
} // namespace vorlenk::test
