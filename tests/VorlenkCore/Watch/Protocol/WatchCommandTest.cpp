#include "VorlenkCore/Watch/Command/WatchCommand.h"

#include "Platform/Json/JsonError.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;

namespace {

const QUuid id = QUuid::fromString(QStringLiteral("6f1c2a4e-9b7d-4e21-8c6d-3f8a5b0e1d2c"));
const QDateTime issuedAt = QDateTime(QDate(2025, 3, 30), QTime(8, 15, 30, 250), Qt::UTC);

WatchCommand actionCommand(WatchCommand::Action action) {
    return {id, issuedAt, std::move(action)};
}

} // namespace

TEST(WatchCommandTest, WritesEveryCaseAndReadsItBack) {
    using C = WatchCommand;
    struct Case {
        C::Action action;
        QByteArray action_json;
        QString target;
    };
    const std::vector<Case> cases = {
        {C::SetCompleted{"t", true}, R"({"setCompleted":{"completed":true,"task":"t"}})", "t"},
        {C::MarkReviewed{"p"}, R"({"markReviewed":{"project":"p"}})", "p"},
        {C::SetCompletion{"t", 0.5}, R"({"setCompletion":{"completion":0.5,"task":"t"}})", "t"},
        {C::MoveTask{"t", std::nullopt, std::nullopt}, R"({"moveTask":{"task":"t"}})", "move-t"},
        {C::MoveTask{"t", ID<TaskItem>("a"), ID<TaskItem>("b")},
         R"({"moveTask":{"after":"a","before":"b","task":"t"}})", "move-t"},
        {C::ToggleNoteCheckbox{"t", 0, "milk", true},
         R"({"toggleNoteCheckbox":{"checked":true,"index":0,"task":"t","text":"milk"}})", "note-t-0"},
        {C::SetWhen{"t", {WatchWhen::Kind::today, std::nullopt}},
         R"({"setWhen":{"task":"t","when":{"today":{}}}})", "when-t"},
        {C::SetWhen{"t", WatchWhen::onDay(DayDate{2025, 4, 1})},
         R"({"setWhen":{"task":"t","when":{"day":{"_0":"2025-04-01"}}}})", "when-t"},
        {C::SetFlagged{"t", false}, R"({"setFlagged":{"flagged":false,"task":"t"}})", "flag-t"},
        {C::Rename{"t", "a", "b"}, R"({"rename":{"from":"a","task":"t","to":"b"}})", "title-t"},
        {C::SetNotes{"t", std::nullopt, std::nullopt}, R"({"setNotes":{"task":"t"}})", "notes-t"},
        {C::RemoveTag{"t", "g"}, R"({"removeTag":{"tag":"g","task":"t"}})", "tag-t-g"},
        {C::Assign{"t", WatchContainer::of(ID<Project>("p"), ID<Area>("a")), WatchContainer{}},
         R"({"assign":{"from":{"project":{"_0":"p"}},"task":"t","to":{"none":{}}}})", "container-t"},
        {C::SetStart{"t", std::nullopt, DayDate{2025, 4, 2}},
         R"({"setStart":{"task":"t","to":"2025-04-02"}})", "when-t"},
        {C::SetDue{"t", DayDate{2025, 4, 2}, std::nullopt}, R"({"setDue":{"from":"2025-04-02","task":"t"}})",
         "due-t"},
    };
    for (const Case& c : cases) {
        const WatchCommand original = actionCommand(c.action);
        const QByteArray json = original.encoded();
        EXPECT_EQ(
            json,
            R"({"action":)" + c.action_json +
                R"(,"id":"6F1C2A4E-9B7D-4E21-8C6D-3F8A5B0E1D2C","issuedAt":"2025-03-30T08:15:30.250Z"})");
        EXPECT_EQ(WatchCommand::decode(json), original) << json.constData();
        EXPECT_EQ(original.targetId(), c.target);
    }
}

TEST(WatchCommandTest, ReadsLeniencyAndRefusals) {
    const QByteArray head =
        R"({"id":"6f1c2a4e-9b7d-4e21-8c6d-3f8a5b0e1d2c","issuedAt":"2025-03-30T08:15:30.250Z","action":)";
    const WatchCommand moved =
        WatchCommand::decode(head + R"({"moveTask":{"task":"t","after":null},"unknown":{}},"extra":1})");
    EXPECT_EQ(moved, actionCommand(WatchCommand::MoveTask{"t", std::nullopt, std::nullopt}));
    EXPECT_EQ(WatchCommand::decode(
                  head + R"({"assign":{"task":"t","from":{"none":{"x":1}},"to":{"area":{"_0":"a"}}}}})"),
              actionCommand(WatchCommand::Assign{"t", {}, {WatchContainer::Kind::area, "a"}}));
    const std::vector<QByteArray> refused = {
        "[]",
        head + R"({}})",
        head + R"({"rename":{"task":"t","from":"a","to":"b"},"setFlagged":{"task":"t","flagged":true}}})",
        head + R"({"setFlagged":{"task":"t"}}})",
        head + R"({"setWhen":{"task":"t","when":{"today":{},"someday":{}}}}})",
        head + R"({"setDue":{"task":"t","to":"2025-13-01"}}})",
        R"({"id":"not-a-uuid","issuedAt":"2025-03-30T08:15:30.250Z","action":{"markReviewed":{"project":"p"}}})",
        R"({"id":"6f1c2a4e-9b7d-4e21-8c6d-3f8a5b0e1d2c","issuedAt":"yesterday","action":{"markReviewed":{"project":"p"}}})",
    };
    for (const QByteArray& json : refused) {
        EXPECT_THROW(WatchCommand::decode(json), JsonError) << json.constData();
    }
    try {
        WatchCommand::decode(head + R"({}})");
    } catch (const JsonError& error) {
        EXPECT_EQ(error.detail(), QStringLiteral("Invalid number of keys found, expected one."));
    }
}

TEST(WatchCommandTest, WritingRefusesNonFiniteCompletionAndKeepsMilliseconds) {
    EXPECT_THROW(
        actionCommand(WatchCommand::SetCompletion{"t", std::numeric_limits<double>::quiet_NaN()}).encoded(),
        JsonError);
    EXPECT_THROW(
        actionCommand(WatchCommand::SetCompletion{"t", std::numeric_limits<double>::infinity()}).encoded(),
        JsonError);
    WatchCommand fine = actionCommand(WatchCommand::MarkReviewed{"p"});
    fine.issuedAt = QDateTime::fromMSecsSinceEpoch(issuedAt.toMSecsSinceEpoch() + 1, Qt::UTC);
    EXPECT_EQ(WatchCommand::decode(fine.encoded()), fine);
}
