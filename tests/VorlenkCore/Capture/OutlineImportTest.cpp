#include "VorlenkCore/Capture/Text/OutlineImport.h"

#include "VorlenkCore/Capture/Text/PeerTextFormat.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}
OutlineEntry entry(const char* title, std::vector<OutlineEntry> children = {}) {
    return {text(title), std::nullopt, std::nullopt, std::move(children)};
}
const DayDate outlineImportToday{2025, 2, 27}; // a Thursday

} // namespace

TEST(OutlineImportTest, IndentedLinesBecomeChildrenOfTheLastTopLevelLine) {
    const struct {
        const char* text;
        std::vector<OutlineEntry> entries;
    } cases[]{
        {"Buy milk\n  skimmed\n\torganic\nCall Anna",
         {entry("Buy milk", {entry("skimmed"), entry("organic")}), entry("Call Anna")}},
        {"  a\nb", {entry("a"), entry("b")}},
        {"a\n  b\n    c\n  d", {entry("a", {entry("b"), entry("c"), entry("d")})}},
        {"    a\n  b", {entry("a"), entry("b")}},
        {"a\n\n   \n  b\n\t\nc", {entry("a", {entry("b")}), entry("c")}},
        {"Plan trip\n- [x] Book hotel\n  Pack", {entry("Plan trip", {entry("Pack")})}},
        {"- [x] Book hotel\n  Pack", {entry("Pack")}},
        {"- [ ] Buy milk\r\n  - [ ] skimmed\r\n", {entry("Buy milk", {entry("skimmed")})}},
        {"• Buy milk\n- Buy milk\n1. item\n* [ ] star",
         {entry("• Buy milk"), entry("- Buy milk"), entry("1. item"), entry("* [ ] star")}},
        {"\u00a0 a\nb", {entry("a"), entry("b")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutlineImport::parse(text(c.text)), c.entries) << c.text;
    EXPECT_EQ(
        OutlineImport::parse(text("- [ ] 3/14/2025 File taxes (4/15/2025)")),
        (std::vector<OutlineEntry>{{text("File taxes"), DayDate{2025, 3, 14}, DayDate{2025, 4, 15}, {}}}));
}

TEST(PeerTextFormatTest, ToDoLinesAndTheirDays) {
    const struct {
        const char* line;
        OutlineLine read;
    } cases[]{
        {"- [x] 3/14/2024 Buy milk (3/20/2024)",
         {text("Buy milk"), false, true, DayDate{2024, 3, 14}, DayDate{2024, 3, 20}}},
        {"- [ ] 2/30/2024 Buy milk", {text("Buy milk"), false, false, std::nullopt, std::nullopt}},
        {"- [ ] 3/14/2024 Buy milk (2/30/2024)",
         {text("Buy milk (2/30/2024)"), false, false, DayDate{2024, 3, 14}, std::nullopt}},
        {"-[X]Call Bob", {text("Call Bob"), false, true, std::nullopt, std::nullopt}},
        {"- [ ]", {text("- [ ]"), false, false, std::nullopt, std::nullopt}},
        {"Pay rent", {text("Pay rent"), false, false, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeerTextFormat::outlineLine(text(c.line)), c.read) << c.line;
    for (const char* bad :
         {"2/29/2023", "0/1/2024", "1/1/0099", "3/14/24", "3/14/2024 ", "4/31/2024", "13/1/2024"})
        EXPECT_EQ(PeerTextFormat::usDate(text(bad)), std::nullopt) << bad;
    EXPECT_EQ(PeerTextFormat::usDate(text("2/29/2024")), (DayDate{2024, 2, 29}));
}

TEST(PeerTextFormatTest, RichToDosWithNotesTagsAndAStartDay) {
    const struct {
        const char* text;
        std::optional<PeerRichTask> task;
    } cases[]{
        {"Buy milk\nTags: errand", std::nullopt},
        {"Buy milk\n\nAsk about coupons", std::nullopt},
        {"Buy milk\nAsk about coupons\n\nTags: errand, shop\nWhen: tomorrow",
         PeerRichTask{text("Buy milk"),
                      text("Ask about coupons"),
                      {text("errand"), text("shop")},
                      DayDate{2025, 2, 28}}},
        {"\nBuy milk\n\nWhen: next week\nTags: x",
         PeerRichTask{text("Buy milk"), std::nullopt, {text("x")}, DayDate{2025, 3, 3}}},
        {"Task\nnote\nWhen: 3/14/2025", PeerRichTask{text("Task"), text("note"), {}, DayDate{2025, 3, 14}}},
        {"Task\nnote\nWhen: This Evening", PeerRichTask{text("Task"), text("note"), {}, std::nullopt}},
        {"Task\nnote\nWhen: 14/3/2025", PeerRichTask{text("Task"), text("note"), {}, std::nullopt}},
        {"Task\nnote\nwhen: TODAY\nTags: a, , b, a",
         PeerRichTask{
             text("Task"), text("note\nwhen: TODAY"), {text("a"), text("b"), text("a")}, std::nullopt}},
        {"Task\nnote\ntags: x", std::nullopt},
        {"Task\r\n  first\r\n\r\n  second\r\nWhen: Today\r\n",
         PeerRichTask{text("Task"), text("first\r\n\r\n  second"), {}, outlineImportToday}},
        {"Tags: a\nWhen: today\nmore", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeerTextFormat::parseRich(text(c.text), outlineImportToday, Weekday::monday), c.task)
            << c.text;
}
