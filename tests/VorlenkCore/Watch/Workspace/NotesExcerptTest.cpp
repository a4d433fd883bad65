#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;

TEST(NotesExcerptTest, CleansMarkupLineByLine) {
    struct Case {
        QString notes;
        std::optional<QString> excerpt;
    };
    const std::vector<Case> cases = {
        {"  ## Shopping list  ", "Shopping list"},
        {"#tag", "#tag"},
        {"- [x] milk\n* [ ] bread\n+ eggs\n3) butter\n12. jam", "• milk\n• bread\n• eggs\n• butter\n• jam"},
        {"> > quoted", "quoted"},
        {"see [the docs](page) and ![logo](img.png)", "see the docs and logo"},
        {"**bold**, __strong__, *it* and _em_", "bold, strong, it and em"},
        {"snake_case_name", "snake_case_name"},
        {"~~old~~ and `code`", "old and code"},
        {"a <b>tag</b> and <https://x.org>", "a tag and"},
        {"top\n---\n* * *\n___\n```swift\nlet x = 1\n~~~ text\nend", "top\nlet x = 1\nend"},
        {"a    b\tc\t\td", "a b\tc d"},
        {"\n\none\n\n\n\n\ntwo\n\n", "one\n\ntwo"},
        {"one\r\ntwo\rthree", "one\ntwo\rthree"},
        {"```\n---\n~~~", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes.toStdString());
        EXPECT_EQ(NotesExcerpt::make(c.notes), c.excerpt);
    }
}

TEST(NotesExcerptTest, CutsToALimitInUserPerceivedCharacters) {
    struct Case {
        std::optional<QString> notes;
        qint64 limit;
        std::optional<QString> excerpt;
    };
    const QString family = QStringLiteral("👨‍👩‍👧");
    const QString accented = QStringLiteral("e\u0301");
    const std::vector<Case> cases = {
        {std::nullopt, 500, std::nullopt},
        {"text", 0, std::nullopt},
        {"text", -1, std::nullopt},
        {"Hello world", 5, "Hell…"},
        {"Hi there", 4, "Hi…"},
        {"ab", 1, "…"},
        {"exact", 5, "exact"},
        {family + family + "x", 3, family + family + "x"},
        {family + family + family + "x", 3, family + family + "…"},
        {accented + accented + accented, 2, accented + "…"},
        {QString(600, u'a'), std::numeric_limits<qint64>::max(), QString(600, u'a')},
        {QString(600, u'a'), NotesExcerpt::limit, QString(499, u'a') + "…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes.value_or("(none)").toStdString() + " at " + std::to_string(c.limit));
        EXPECT_EQ(NotesExcerpt::make(c.notes, c.limit), c.excerpt);
    }
}
