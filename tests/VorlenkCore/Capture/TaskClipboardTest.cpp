#include "VorlenkCore/Capture/Text/TaskClipboard.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TaskClipboard::Item titled(const char* title) {
    TaskItem task;
    task.id = ID<TaskItem>(text(title).toLower());
    task.title = text(title);
    task.notes = QString();
    return TaskClipboard::Item::of(task);
}

} // namespace

TEST(TaskClipboardTest, TitlesThenTheMarkerLine) {
    const QString copied =
        TaskClipboard::text({titled("Buy milk"), titled("Call Anna")}, QStringLiteral("n0nce123"));
    EXPECT_EQ(copied, text("Buy milk\nCall Anna\n<!-- vorlenk:n0nce123 -->"));
    EXPECT_EQ(TaskClipboard::text({}, QStringLiteral("n")), text("\n<!-- vorlenk:n -->"));
    EXPECT_EQ(titled("Buy milk").notes, std::nullopt);
}

TEST(TaskClipboardTest, TheNonceIsReadFromTheLastLineOnly) {
    const struct {
        const char* text;
        std::optional<const char*> nonce;
        const char* stripped;
    } cases[]{
        {"A\nB\n<!-- vorlenk:abc -->", "abc", "A\nB"},
        {"A\nB\n<!-- vorlenk:abc -->\n", std::nullopt, "A\nB\n<!-- vorlenk:abc -->\n"},
        {"A\n \t<!-- vorlenk:abc --> ", "abc", "A"},
        {"<!-- vorlenk:abc -->", "abc", ""},
        {"A\n<!-- vorlenk: -->", std::nullopt, "A\n<!-- vorlenk: -->"},
        {"<!-- vorlenk:abc -->\nA", std::nullopt, "<!-- vorlenk:abc -->\nA"},
        {"A\n<!-- vorlenk: x y -->", " x y", "A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskClipboard::nonce(text(c.text)), c.nonce ? std::optional(text(*c.nonce)) : std::nullopt)
            << c.text;
        EXPECT_EQ(TaskClipboard::strippingNonce(text(c.text)), text(c.stripped)) << c.text;
    }
}

TEST(TaskClipboardTest, NoncesAreEightBase36DigitsFixedByIdsOrderAndSalt) {
    const std::vector<ID<TaskItem>> ids{ID<TaskItem>("a"), ID<TaskItem>("b")};
    const QString nonce = TaskClipboard::nonce(ids, 42);
    EXPECT_EQ(nonce.size(), 8);
    for (QChar c : nonce)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'));
    EXPECT_EQ(TaskClipboard::nonce(ids, 42), nonce);
    EXPECT_NE(TaskClipboard::nonce({ID<TaskItem>("b"), ID<TaskItem>("a")}, 42), nonce);
    EXPECT_NE(TaskClipboard::nonce(ids, 43), nonce);
    EXPECT_NE(TaskClipboard::nonce({ID<TaskItem>("ab")}, 42), nonce);
    // FNV-1a of nothing with salt 0 is the offset basis, written least significant digit first.
    quint64 basis = 0xcbf29ce484222325ULL;
    QString expected;
    for (int i = 0; i < 8; ++i, basis /= 36)
        expected.append(QLatin1Char("0123456789abcdefghijklmnopqrstuvwxyz"[basis % 36]));
    EXPECT_EQ(TaskClipboard::nonce({}, 0), expected);
}
