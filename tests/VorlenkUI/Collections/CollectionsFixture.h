/*
 * Seeds the workspace that the collection suites share: a tag tree, one tagged task and three
 * collections, all under fixed ids so a test can name a row without looking it up. Tags and
 * collections are put as rows, and the task is tagged afterwards through the action layer, which
 * needs the tag to be there first. A suite with rows of its own calls this SetUp before adding
 * them.
 */
#pragma once

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {

// The shell's fixture workspace with the tags Work, Home under Work and Garden Tools under Home (depths
// 0, 1, 2), "Pay rent" tagged Work, and three collections in this order: "Work" (tags any of Work),
// "Empty" (no rules, no icon) and "Odd" (a rule of a field this version does not know, icon "house").
class CollectionsFixture : public ShellFixture {
public:
    static inline const ID<Tag> work{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> homeTag{"7c000000-0000-4000-8000-000000000002"};
    static inline const ID<Tag> tools{"7c000000-0000-4000-8000-000000000003"};
    static inline const ID<TaskCollection> workCollection{"c0000000-0000-4000-8000-000000000001"};
    static inline const ID<TaskCollection> emptyCollection{"c0000000-0000-4000-8000-000000000002"};
    static inline const ID<TaskCollection> oddCollection{"c0000000-0000-4000-8000-000000000003"};

    // The ids may be empty or name tags that do not exist; nothing is checked here, and other
    // suites rely on that to build such rules.
    static FilterRule tagsRule(std::vector<QString> ids, FilterOperator op = FilterOperator::containsAny) {
        return FilterRule{FilterField::tags, op, FilterValue{FilterValue::Strings{std::move(ids)}}};
    }

    // A null order makes a collection without a place of its own, which the sidebar lists after
    // the ordered ones.
    static TaskCollection collection(const ID<TaskCollection>& id, const char* name, QString rules,
                                     std::optional<qint64> order,
                                     std::optional<QString> icon = std::nullopt) {
        TaskCollection made;
        made.id = id;
        made.name = QString::fromUtf8(name);
        made.icon = std::move(icon);
        made.filterRulesJSON = std::move(rules);
        made.sortOrder = order;
        made.createdAt = made.updatedAt = at(2024, 1, 1);
        return made;
    }

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            Tag w{.id = work, .name = "Work"};
            Tag h{.id = homeTag, .name = "Home"};
            h.parentId = work;
            Tag t{.id = tools, .name = "Garden Tools"};
            t.parentId = homeTag;
            // The loop works on copies, so the times are set on the very tag that is put. Its
            // order puts a parent before its child.
            for (Tag tag : {w, h, t}) {
                tag.createdAt = tag.updatedAt = at(2024, 1, 1);
                put(tag);
            }
            put(collection(workCollection, "Work", FilterRuleSet::json({tagsRule({work.rawValue})}), 0,
                           QStringLiteral("zap")));
            put(collection(emptyCollection, "Empty", TaskCollection::emptyRulesJSON, 1));
            // The rules are written as raw text because a FilterRule takes a FilterField, which
            // has no way to name "colour" here.
            put(collection(oddCollection, "Odd",
                           QStringLiteral(R"({"rules":[{"field":"colour","op":"equals","value":"red"}]})"), 2,
                           QStringLiteral("house")));
        });
        // A failed wait leaves SetUp at once, so the tagging below does not run on a store that
        // lacks the tag.
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 3 && store.collections().size() == 3; }));
        published([&] { stores->actions().tags().addTag(work, {rent}); });
        ASSERT_TRUE(waitUntil([&] { return store.task(rent)->tagIds.size() == 1; }));
    }
};

} // namespace vorlenk::test
