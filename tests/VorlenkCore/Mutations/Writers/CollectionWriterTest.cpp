/*
 * Covers UpdateCollection patches that carry filter rules, from the rule objects through the
 * handler to the JSON text in the collection row and back through FilterRuleSet::read. Each test
 * seeds the one collection "col" with a chosen rules text, applies a patch and checks the row, and
 * where it matters the undo stack or a dump of the database taken beforehand.
 */
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "WriterFixture.h"

namespace vorlenk::test {
namespace {

class CollectionWriterTest : public WriterFixture {
protected:
    // Seeded as synced, so that a change of the sync state to updated can be put down to the
    // patch.
    void seedCollection(const QString& rulesJson) {
        TaskCollection item;
        item.id = ID<TaskCollection>("col");
        item.name = QStringLiteral("Errands");
        item.filterRulesJSON = rulesJson;
        item.createdAt = at(1);
        item.updatedAt = at(1);
        seed(item, SyncState::synced);
    }

    // A missing row is reported as a failure and replaced by an empty collection, so the caller's
    // checks still run without dereferencing nothing.
    TaskCollection storedCollection() {
        const auto row = stored(ID<TaskCollection>("col"));
        EXPECT_TRUE(row);
        return row ? row->model : TaskCollection{};
    }

    static std::vector<FilterRule> flaggedRule() {
        return {FilterRule{FilterField::flagged, FilterOperator::equals, {FilterValue::Bool{true}}, {}}};
    }
};

TEST_F(CollectionWriterTest, RulesAreStoredAsTheirDocumentWithTheOtherMembersAndUndoGivesThemBack) {
    const QString original = QStringLiteral(R"({"rules":[]})");
    seedCollection(original);
    // Sync data is left out because undo is expected to restore the content, not the sync
    // bookkeeping.
    const DatabaseDump before = dumpWithoutSync();
    CollectionPatch patch{QStringLiteral(" Shopping "), {}, CollectionMatchLogic::any, flaggedRule()};
    const ChangeSet changes = handler.apply(Mutation::UpdateCollection{"col", patch});
    ASSERT_EQ(changes.collectionsAfter.size(), 1u);
    const TaskCollection saved = storedCollection();
    EXPECT_EQ(saved.filterRulesJSON,
              QStringLiteral(R"({"rules":[{"field":"flagged","operator":"equals","value":true}]})"));
    EXPECT_EQ(saved.name, QStringLiteral("Shopping"));
    EXPECT_EQ(saved.matchLogic, CollectionMatchLogic::any);
    EXPECT_EQ(stored(ID<TaskCollection>("col"))->sync.syncState, SyncState::updated);
    // Asserted first, since the next line dereferences the pointer.
    ASSERT_NE(FilterRuleSet::read(saved.filterRulesJSON).rules(), nullptr);
    EXPECT_EQ(*FilterRuleSet::read(saved.filterRulesJSON).rules(), flaggedRule());
    undo.undo();
    EXPECT_TRUE(sameDump(dumpWithoutSync(), before));
    EXPECT_EQ(storedCollection().filterRulesJSON, original);
}

TEST_F(CollectionWriterTest, TheSameRulesAgainWriteNothing) {
    seedCollection(FilterRuleSet::json(flaggedRule()));
    // The full dump, sync data included: a patch whose rules equal the stored ones must not even
    // mark the row as updated.
    const DatabaseDump before = dump();
    EXPECT_TRUE(handler.apply(Mutation::UpdateCollection{"col", CollectionPatch{{}, {}, {}, flaggedRule()}})
                    .isEmpty());
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(undo.canUndo());
}

// Rules another client wrote and this one cannot read are never replaced, and nothing else of such a patch
// is applied; a patch without rules still applies.
TEST_F(CollectionWriterTest, UnreadableStoredRulesAreNotReplaced) {
    // The text is valid JSON, but its rule has no operator and no value.
    const QString unreadable = QStringLiteral(R"({"rules":[{"field":"x"}]})");
    seedCollection(unreadable);
    expectRefused<MutationError::UnsupportedCollectionRules>(
        Mutation::UpdateCollection{"col", CollectionPatch{QStringLiteral("New"), {}, {}, flaggedRule()}});
    EXPECT_EQ(storedCollection().name, QStringLiteral("Errands"));
    // The same rename that was refused together with rules goes through alone and leaves the
    // unreadable text as it was.
    handler.apply(Mutation::UpdateCollection{"col", CollectionPatch{QStringLiteral("New")}});
    EXPECT_EQ(storedCollection().name, QStringLiteral("New"));
    EXPECT_EQ(storedCollection().filterRulesJSON, unreadable);
}

} // namespace
} // namespace vorlenk::test
