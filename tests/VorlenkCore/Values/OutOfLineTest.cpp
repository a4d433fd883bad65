#include "VorlenkCore/Values/OutOfLine.h"

#include <QString>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

struct Part {
    QString title;
    int size = 3;
    bool operator==(const Part&) const = default;
};

} // namespace

TEST(OutOfLineTest, AnEmptyOneReadsAndComparesAsTheDefault) {
    const OutOfLine<Part> empty;
    EXPECT_EQ(empty->size, 3);
    EXPECT_TRUE(empty->title.isEmpty());
    EXPECT_EQ(empty, OutOfLine<Part>(Part{}));
    EXPECT_NE(empty, OutOfLine<Part>(Part{QStringLiteral("Errands")}));
    EXPECT_NE(OutOfLine<Part>(Part{{}, 4}), OutOfLine<Part>(Part{{}, 5}));
}

TEST(OutOfLineTest, CopiesAreIndependentAndAnEditMakesTheValue) {
    OutOfLine<Part> original(Part{QStringLiteral("Errands"), 1});
    OutOfLine<Part> copy = original;
    copy.edit().title = QStringLiteral("Home");
    EXPECT_EQ(original->title, QStringLiteral("Errands"));
    EXPECT_EQ(copy->title, QStringLiteral("Home"));
    copy = original;
    EXPECT_EQ(copy, original);
    copy.edit().size = 9;
    EXPECT_EQ(original->size, 1);

    OutOfLine<Part> made;
    made.edit().size = 7;
    EXPECT_EQ(made->size, 7);
    // Reading an empty one leaves it empty: the shared default is never changed.
    const OutOfLine<Part> other;
    EXPECT_EQ(other->size, 3);

    OutOfLine<Part> moved = std::move(made);
    EXPECT_EQ(moved->size, 7);
}
