/*
 * Checks how a decoded wire record is merged with the local record of the same id, or builds a new
 * one when there is none. For a key that is missing from the wire, the mapping either clears the
 * local value or keeps it, and which of the two applies depends on the kind and the member. The
 * last argument supplies times that neither side has. Local records are filled with values that
 * differ from the defaults, so that clearing and keeping can be told apart.
 */
#include "VorlenkCore/Wire/WireMapping.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

namespace {

// Placed 1000 seconds after t0, away from the small offsets used elsewhere, so a time that came
// from the fallback cannot be mistaken for a local or received one.
const QDateTime fallback = t0(1000);

template <class Wire> Wire wire(const char* text) {
    return wiretest::decode<Wire>(text);
}

} // namespace

TEST(WireMappingRecordsTest, Project) {
    // Each time gets its own offset, so a mix-up between lastReviewedAt, trashedAt, createdAt and
    // updatedAt would show in the comparison.
    Project existing{.id = "p1",
                     .name = QStringLiteral("Local"),
                     .description = QStringLiteral("d"),
                     .notes = QStringLiteral("n"),
                     .areaId = "a1",
                     .order = LexoRank::fromRaw(QStringLiteral("0|i")),
                     .reviewInterval = 7,
                     .lastReviewedAt = t0(1),
                     .isFlagged = true,
                     .dueDate = DayDate{2024, 1, 1},
                     .isTrashed = true,
                     .trashedAt = t0(2),
                     .trashedBatchId = QStringLiteral("b"),
                     .isSomedayMaybe = true,
                     .copyAttachmentsFrom = AttachmentCopySource::task("t1"),
                     .createdAt = t0(3),
                     .updatedAt = t0(4)};
    // The wire holds only an id. The seven members reset here are cleared by their missing keys;
    // the rest, including name, reviewInterval, the flags, the trash details and both record
    // times, keep their local values. A partial project record therefore loses data such as its
    // due date.
    Project expected = existing;
    expected.description.reset();
    expected.notes.reset();
    expected.areaId.reset();
    expected.order.reset();
    expected.lastReviewedAt.reset();
    expected.dueDate.reset();
    expected.copyAttachmentsFrom.reset();
    EXPECT_EQ(WireMapping::project(wire<ProjectWire>(R"({"id":"p1"})"), existing, fallback), expected);

    // With no local record, createdAt and updatedAt take the fallback. The received trashedAt is
    // dropped because isTrashed is false, and the attachments leave no trace in the result.
    const Project fresh = WireMapping::project(
        wire<ProjectWire>(R"({"id":"p1","name":"P","description":"","reviewInterval":3,"dueDate":"2024-05-03",
            "isTrashed":false,"trashedAt":"2024-05-01T10:20:30.123Z","attachments":[{"id":"x"}]})"),
        std::nullopt, fallback);
    EXPECT_EQ(fresh, (Project{.id = "p1",
                              .name = QStringLiteral("P"),
                              .reviewInterval = 3,
                              .dueDate = DayDate{2024, 5, 3},
                              .createdAt = fallback,
                              .updatedAt = fallback}));
}

TEST(WireMappingRecordsTest, AreaAndTag) {
    const Area localArea{.id = "a1",
                         .name = QStringLiteral("Home"),
                         .notes = QStringLiteral("n"),
                         .areaType = AreaType::trash,
                         .createdAt = t0(1),
                         .updatedAt = t0(2),
                         .cueColor = QStringLiteral("#ff0000")};
    // The missing notes key clears the local notes, while name, createdAt and updatedAt are kept.
    // The area also stays trash, which is its local type.
    EXPECT_EQ(WireMapping::area(wire<AreaWire>(R"({"id":"a1","areaType":"TRASH","cueColor":""})"), localArea,
                                fallback),
              (Area{.id = "a1",
                    .name = QStringLiteral("Home"),
                    .areaType = AreaType::trash,
                    .createdAt = t0(1),
                    .updatedAt = t0(2),
                    .cueColor = QString()}));
    // Here no local area can supply the type, so trash must come from the wire. The missing name
    // is left at its default and does not fail the mapping.
    EXPECT_EQ(WireMapping::area(wire<AreaWire>(R"({"id":"a1","areaType":"trash","order":"0|i","notes":"x"})"),
                                std::nullopt, fallback),
              (Area{.id = "a1",
                    .notes = QStringLiteral("x"),
                    .order = LexoRank::fromRaw(QStringLiteral("0|i")),
                    .areaType = AreaType::trash,
                    .createdAt = fallback,
                    .updatedAt = fallback}));

    const Tag localTag{.id = "g1",
                       .name = QStringLiteral("Work"),
                       .colorStyleClass = QStringLiteral("blue"),
                       .shortcutKey = QStringLiteral("w"),
                       .parentId = "g0",
                       .createdAt = t0(1),
                       .updatedAt = t0(2)};
    // colorStyleClass, shortcutKey and parentId have no key and are cleared, so a tag without
    // parentId moves to the top level. The name is kept. updatedAt is received as 10:20:35.123Z
    // and so becomes t0(5), replacing the local t0(2).
    EXPECT_EQ(
        WireMapping::tag(
            wire<TagWire>(
                R"({"id":"g1","customColor":"","textColor":"#fff","updatedAt":"2024-05-01T10:20:35.123Z"})"),
            localTag, fallback),
        (Tag{.id = "g1",
             .name = QStringLiteral("Work"),
             .customColor = QString(),
             .textColor = QStringLiteral("#fff"),
             .createdAt = t0(1),
             .updatedAt = t0(5)}));
}

TEST(WireMappingRecordsTest, CollectionAndPlan) {
    // matchLogic is matched by exact case. ANY is not recognised, and with no local record the
    // collection ends up with the default.
    EXPECT_EQ(WireMapping::collection(wire<CollectionWire>(R"({"id":"c1","matchLogic":"ANY"})"), std::nullopt,
                                      fallback),
              (TaskCollection{.id = "c1", .createdAt = fallback, .updatedAt = fallback}));
    EXPECT_EQ(TaskCollection::emptyRulesJSON, QStringLiteral(R"({"rules":[]})"));
    const TaskCollection local{.id = "c1",
                               .name = QStringLiteral("Due"),
                               .icon = QStringLiteral("star"),
                               .filterRulesJSON = QStringLiteral(R"({"rules":[{"field":"due"}]})"),
                               .matchLogic = CollectionMatchLogic::any,
                               .sortOrder = 4,
                               .createdAt = t0(1),
                               .updatedAt = t0(2)};
    // With a local record the unrecognised ANY leaves the local value in place. Only the icon is
    // cleared by its missing key; name, rules, sort order and times stay.
    TaskCollection kept = local;
    kept.icon.reset();
    EXPECT_EQ(
        WireMapping::collection(wire<CollectionWire>(R"({"id":"c1","matchLogic":"ANY"})"), local, fallback),
        kept);
    const TaskCollection replaced = WireMapping::collection(
        wire<CollectionWire>(
            R"({"id":"c1","filterRules":{"rules":[],"b":2.0},"matchLogic":"all","sortOrder":1})"),
        local, fallback);
    // Received rules replace the local ones as a whole and are stored as text with sorted keys,
    // with 2.0 written as 2. Code that compares rule texts depends on this one form.
    EXPECT_EQ(replaced.filterRulesJSON, QStringLiteral(R"({"b":2,"rules":[]})"));
    EXPECT_EQ(replaced.matchLogic, CollectionMatchLogic::all);
    EXPECT_EQ(replaced.sortOrder, 1);

    // deletedAt is present in the wire but changes nothing in the mapped plan, so a caller has to
    // look at the wire record itself to learn of a deletion.
    EXPECT_EQ(
        WireMapping::plan(wire<PlanWire>(R"({"id":"l1","deletedAt":"2024-05-01T10:20:30Z"})"), std::nullopt,
                          fallback),
        (Plan{
            .id = "l1", .optionsJSON = QStringLiteral("{}"), .createdAt = fallback, .updatedAt = fallback}));
    const Plan localPlan{.id = "l1",
                         .name = QStringLiteral("Week"),
                         .glyph = QStringLiteral("*"),
                         .optionsJSON = QStringLiteral(R"({"includeDue":true})"),
                         .sortOrder = 3,
                         .isActive = true,
                         .taskIds = {"t1"},
                         .projectIds = {"p1"},
                         .createdAt = t0(1),
                         .updatedAt = t0(2)};
    // For a plan every missing key keeps the local value, even the glyph, whereas a collection
    // loses its icon in the same situation.
    EXPECT_EQ(WireMapping::plan(wire<PlanWire>(R"({"id":"l1"})"), localPlan, fallback), localPlan);
    // An empty list is an instruction to clear, unlike a missing one. The received projectIds
    // replace the local list with their order intact, p2 before p1, and an empty options object
    // overwrites the stored options.
    Plan cleared = localPlan;
    cleared.taskIds.clear();
    cleared.projectIds = {"p2", "p1"};
    cleared.optionsJSON = QStringLiteral("{}");
    EXPECT_EQ(
        WireMapping::plan(wire<PlanWire>(R"({"id":"l1","taskIds":[],"projectIds":["p2","p1"],"options":{}})"),
                          localPlan, fallback),
        cleared);
}

TEST(WireMappingRecordsTest, Reminder) {
    // Without a local record the missing taskId becomes a default ID, so the reminder is not tied
    // to a task until the caller fills it in. The missing scheduledAt takes the fallback.
    EXPECT_EQ(
        WireMapping::reminder(wire<ReminderWire>(R"({"id":"r1","message":""})"), std::nullopt, fallback),
        (Reminder{.id = "r1",
                  .taskId = ID<TaskItem>(),
                  .scheduledAt = fallback,
                  .createdAt = fallback,
                  .updatedAt = fallback}));
    const Reminder local{.id = "r1",
                         .taskId = "t1",
                         .scheduledAt = t0(1),
                         .message = QStringLiteral("m"),
                         .isSent = true,
                         .createdAt = t0(2),
                         .updatedAt = t0(3)};
    // A missing message is cleared, while taskId, scheduledAt, isSent and createdAt are kept.
    // updatedAt becomes the fallback and not the local t0(3), which differs from projects, areas,
    // collections and plans, where the local time stays.
    EXPECT_EQ(WireMapping::reminder(wire<ReminderWire>(R"({"id":"r1"})"), local, fallback),
              (Reminder{.id = "r1",
                        .taskId = "t1",
                        .scheduledAt = t0(1),
                        .isSent = true,
                        .createdAt = t0(2),
                        .updatedAt = fallback}));
    // Received values win over local ones, including isSent false over a local true. 10:20:35.123Z
    // and 10:20:36.123Z give t0(5) and t0(6), and updatedAt is again the fallback.
    EXPECT_EQ(WireMapping::reminder(
                  wire<ReminderWire>(R"({"id":"r1","taskId":"t2","scheduledAt":"2024-05-01T10:20:35.123Z",
        "message":"Go","isSent":false,"createdAt":"2024-05-01T10:20:36.123Z"})"),
                  local, fallback),
              (Reminder{.id = "r1",
                        .taskId = "t2",
                        .scheduledAt = t0(5),
                        .message = QStringLiteral("Go"),
                        .isSent = false,
                        .createdAt = t0(6),
                        .updatedAt = fallback}));
}
