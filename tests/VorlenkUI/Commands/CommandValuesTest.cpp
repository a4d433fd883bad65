/*
 * Checks the small value types that commands pass around: equality of repeat changes and reminder
 * drafts, and the raw text of swipe and bulk actions. No workspace is needed, so these are plain
 * tests without the fixture.
 */
#include "VorlenkUI/Commands/Add/ReminderDraft.h"
#include "VorlenkUI/Commands/BulkAction.h"
#include "VorlenkUI/Commands/RepeatChange.h"
#include "VorlenkUI/Commands/SwipeAction.h"
#include "VorlenkUI/Commands/TaskEdit.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

RecurrenceRule daily() {
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=DAILY");
    return rule;
}

TEST(CommandValues, RepeatChangesAreEqualOnlyInCaseRuleAndSummary) {
    // Copied from daily() so that the rule text is the one difference between the two.
    RecurrenceRule weekly = daily();
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    struct Case {
        const char* name;
        RepeatChange a;
        RepeatChange b;
        bool equal;
    };
    const std::vector<Case> cases{
        {"same rule and summary", RepeatChange::save(daily(), "Daily"), RepeatChange::save(daily(), "Daily"),
         true},
        {"another rule", RepeatChange::save(daily(), "Daily"), RepeatChange::save(weekly, "Daily"), false},
        {"another summary", RepeatChange::save(daily(), "Daily"), RepeatChange::save(daily(), "Every day"),
         false},
        {"stop and stop", RepeatChange::stop(), RepeatChange::stop(), true},
        {"stop and delete", RepeatChange::stop(), RepeatChange::remove(), false},
        {"save and delete", RepeatChange::save(daily(), "Daily"), RepeatChange::remove(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the result of == with the flag, so equal and unequal pairs can share one table.
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(CommandValues, ReminderDraftsCompareAllFourFields) {
    const QUuid row = QUuid::fromString(QStringLiteral("{6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b}"));
    const QDateTime at(QDate(2024, 6, 1), QTime(9, 0), QTimeZone::utc());
    const ReminderDraft base{row, ID<Reminder>("r1"), at, QStringLiteral("Call")};
    struct Case {
        const char* name;
        std::function<void(ReminderDraft&)> change;
    };
    // Each change touches a single field, so a comparison that ignored that field would fail under
    // its name. The date moves by one minute, from 9:00 to 9:01.
    const std::vector<Case> cases{
        {"row", [](ReminderDraft& d) { d.id = QUuid::createUuid(); }},
        {"stored reminder", [](ReminderDraft& d) { d.existingId.reset(); }},
        {"date", [](ReminderDraft& d) { d.date = d.date.addSecs(60); }},
        {"message", [](ReminderDraft& d) { d.message = QStringLiteral("Write"); }},
    };
    EXPECT_EQ(base, (ReminderDraft{row, ID<Reminder>("r1"), at, QStringLiteral("Call")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the changes from adding up.
        ReminderDraft other = base;
        c.change(other);
        EXPECT_NE(other, base);
    }
}

TEST(CommandValues, SwipeAndBulkActionsReadBackTheirRawText) {
    // The texts are matched by index, so this fixes the order of allSwipeActions as well as the
    // spelling. Reordering the array fails the test even if each text still reads back.
    const QStringList swipes{"flag", "move", "open", "dates", "tags", "trash"};
    for (qsizetype i = 0; i < swipes.size(); ++i) {
        EXPECT_EQ(toRaw(allSwipeActions[size_t(i)]), swipes[i]);
        EXPECT_EQ(swipeActionFromRaw(swipes[i]), allSwipeActions[size_t(i)]);
    }
    const QStringList bulks{"complete", "when", "move", "tags", "flag", "trash"};
    for (qsizetype i = 0; i < bulks.size(); ++i) {
        EXPECT_EQ(toRaw(allBulkActions[size_t(i)]), bulks[i]);
        EXPECT_EQ(bulkActionFromRaw(bulks[i]), allBulkActions[size_t(i)]);
    }
    // Reading is exact: "Flag" differs from "flag" in case, and "delete" is not accepted as
    // another word for "trash".
    for (const char* unknown : {"", "Flag", "delete"}) {
        EXPECT_FALSE(swipeActionFromRaw(QString::fromUtf8(unknown)));
        EXPECT_FALSE(bulkActionFromRaw(QString::fromUtf8(unknown)));
    }
}

} // namespace
} // namespace vorlenk
