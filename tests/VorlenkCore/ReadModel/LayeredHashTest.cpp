/*
 * Checks a hash kept as a shared base with a layer of changes on top, where copying a version and
 * editing the copy must leave the source as it was. The first test makes a long chain of versions
 * by random edits and compares a sample of them with plain maps edited alike. The second looks at
 * the layering itself: when two versions share a base, when a layer is merged, and that equality
 * ignores the difference.
 */
#include "VorlenkCore/ReadModel/LayeredHash.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace vorlenk {
namespace {

using Groups = LayeredHash<int, std::vector<int>>;

// An ordered map compares with the expected table whatever order forEach takes. The emplace fails
// on a repeated key, which catches a key visited in both the base and the layer.
std::map<int, std::vector<int>> contents(const Groups& hash) {
    std::map<int, std::vector<int>> result;
    hash.forEach([&](int key, const std::vector<int>& value) {
        EXPECT_TRUE(result.emplace(key, value).second) << "key " << key << " visited twice";
    });
    return result;
}

// Each version reads as the plain table it stands for, and a version made from another never changes
// what the other reads, merged or not.
TEST(LayeredHash, EveryVersionReadsAsItsOwnTable) {
    std::mt19937 random(7);
    // Key 3 holds an empty vector and is missing from the expected table: an empty value reads as
    // no entry.
    std::vector<Groups> versions{Groups(QHash<int, std::vector<int>>{{1, {1}}, {2, {2, 2}}, {3, {}}})};
    std::vector<std::map<int, std::vector<int>>> expected{{{1, {1}}, {2, {2, 2}}}};
    for (int step = 0; step < 3000; ++step) {
        Groups next = versions.back();
        std::map<int, std::vector<int>> table = expected.back();
        // Several changes per version, so the layer outgrows its minimum and merges now and then.
        for (int change = 0; change < 3; ++change) {
            const int key = int(random() % 600);
            if (random() % 3 == 0) {
                next.remove(key);
                table.erase(key);
            } else {
                // Zero to two copies of the step: at step 7 the value is {}, {7} or {7, 7}. The
                // empty one acts as a removal.
                const std::vector<int> value(size_t(random() % 3), step);
                next.set(key, value);
                if (value.empty())
                    table.erase(key);
                else
                    table[key] = value;
            }
        }
        versions.push_back(std::move(next));
        expected.push_back(std::move(table));
    }
    // Checked only after the last version is made, so an edit that leaked into an older version
    // would show. Of the 3001 versions, this reads 0, 97, 194 and so on up to 2910.
    for (size_t at = 0; at < versions.size(); at += 97) {
        SCOPED_TRACE(testing::Message() << "version " << at);
        const Groups& version = versions[at];
        EXPECT_EQ(contents(version), expected[at]);
        EXPECT_EQ(version.size(), qsizetype(expected[at].size()));
        for (int key = 0; key < 600; ++key) {
            const auto it = expected[at].find(key);
            EXPECT_EQ(version.contains(key), it != expected[at].end()) << "key " << key;
            EXPECT_EQ(version.value(key), it == expected[at].end() ? std::vector<int>{} : it->second);
        }
    }
}

TEST(LayeredHash, VersionsShareTheirBaseUntilALayerGrowsLarge) {
    QHash<int, const QString*> table;
    const QString text = QStringLiteral("row");
    for (int key = 0; key < 10000; ++key)
        table.insert(key, &text);
    const LayeredHash<int, const QString*> first(table);
    LayeredHash<int, const QString*> second = first;
    second.remove(5);
    second.set(20000, &text);
    EXPECT_TRUE(second.sharesBaseWith(first));
    EXPECT_TRUE(first.contains(5));
    EXPECT_FALSE(first.contains(20000));
    EXPECT_FALSE(second.contains(5));
    EXPECT_EQ(second.value(20000), &text);
    // 10000 rows, less key 5, plus key 20000.
    EXPECT_EQ(second.size(), 10000);
    EXPECT_NE(first, second);

    for (int key = 0; key < 1000; ++key)
        second.remove(key);
    EXPECT_FALSE(second.sharesBaseWith(first)) << "a large layer is merged into a base of its own";
    // Key 5 was already gone, so the loop takes out 999 rows: 10000 - 999 = 9001.
    EXPECT_EQ(second.size(), 9001);
    EXPECT_EQ(first.size(), 10000);
    EXPECT_TRUE(first.contains(999));
    EXPECT_FALSE(second.contains(999));

    // Equal contents compare equal however they are layered.
    LayeredHash<int, const QString*> rebuilt(table);
    for (int key = 0; key < 1000; ++key)
        rebuilt.remove(key);
    rebuilt.set(20000, &text);
    EXPECT_EQ(rebuilt, second);
}

} // namespace
} // namespace vorlenk
