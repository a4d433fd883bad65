#include "VorlenkUI/Design/Picker/PickerList.h"

#include "support/ModelContract.h"
#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

PickerListEntry entry(const char* value, const char* title, int indent = 0, bool startsGroup = false,
                      std::optional<QColor> dot = std::nullopt) {
    return {QString::fromUtf8(value), QString::fromUtf8(title), indent, dot, startsGroup};
}

// Nine entries: enough for a filter field.
std::vector<PickerListEntry> nine() {
    return {
        entry("none", "No Project"),
        entry("home", "Home", 0, true, QColor(Qt::red)),
        entry("cafe", "Café au lait", 1),
        entry("CAFE", "CAFE", 1),
        entry("garden", "Garden", 1),
        entry("work", "Work", 0, true),
        entry("report", "Quarterly report", 1),
        entry("resume", "Résumé", 1),
        entry("review", "Review", 1),
    };
}

// Every value the list reports as picked, in order.
struct Picks {
    explicit Picks(PickerList& list) {
        QObject::connect(&list, &PickerList::picked,
                         [this](const QVariant& value) { values.push_back(value); });
    }
    std::vector<QVariant> values;
};

QStringList titles(const PickerList& list) {
    QStringList result;
    for (int row = 0; row < list.rowCount(); ++row)
        result << list.data(list.index(row), PickerList::TitleRole).toString();
    return result;
}

TEST(PickerList, FiltersByTitleIgnoringCaseAndDiacriticsAndFlattens) {
    struct Case {
        const char* query;
        QStringList titles;
    };
    const Case cases[] = {
        {"",
         {"No Project", "Home", "Café au lait", "CAFE", "Garden", "Work", "Quarterly report", "Résumé",
          "Review"}},
        {"  \t ",
         {"No Project", "Home", "Café au lait", "CAFE", "Garden", "Work", "Quarterly report", "Résumé",
          "Review"}},
        {"cafe", {"Café au lait", "CAFE"}},
        {" CAFÉ\t", {"Café au lait", "CAFE"}},
        {"é",
         {"No Project", "Home", "Café au lait", "CAFE", "Garden", "Quarterly report", "Résumé", "Review"}},
        {"resume", {"Résumé"}},
        {"re", {"Quarterly report", "Résumé", "Review"}},
        {"zebra", {}},
        {"cafe\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        PickerList list(QStringLiteral("Project"), nine(), QStringLiteral("home"), 240);
        const auto contract = test::checkContract(&list);
        list.setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(titles(list), c.titles);
        const bool querying =
            !QString::fromUtf8(c.query).trimmed().isEmpty() || QString::fromUtf8(c.query).contains(u'\n');
        for (const PickerListEntry& shown : list.filtered()) {
            if (querying) {
                EXPECT_EQ(shown.indent, 0);
                EXPECT_FALSE(shown.startsGroup);
            }
        }
    }
}

TEST(PickerList, AQueryOfBlanksKeepsIndentsDotsAndSeparators) {
    PickerList list(QStringLiteral("Project"), nine(), QStringLiteral("home"), 240);
    const auto contract = test::checkContract(&list);
    list.setQuery(QStringLiteral("   "));
    EXPECT_EQ(list.filtered(), nine());
    EXPECT_FALSE(list.data(list.index(0), PickerList::SeparatorAboveRole).toBool());
    EXPECT_TRUE(list.data(list.index(1), PickerList::SeparatorAboveRole).toBool());
    EXPECT_TRUE(list.data(list.index(1), PickerList::HasDotRole).toBool());
    EXPECT_EQ(list.data(list.index(2), PickerList::LeadingInsetRole).toInt(), 20);
    EXPECT_TRUE(list.data(list.index(2), PickerList::SecondaryRole).toBool());
    list.setQuery(QStringLiteral("cafe"));
    EXPECT_EQ(list.data(list.index(0), PickerList::LeadingInsetRole).toInt(), 6);
    EXPECT_FALSE(list.data(list.index(0), PickerList::SecondaryRole).toBool());
}

TEST(PickerList, TheFilterFieldComesWithNineEntries) {
    std::vector<PickerListEntry> eight = nine();
    eight.pop_back();
    EXPECT_FALSE(PickerList(QString(), eight, QVariant(), 200).showsFilter());
    EXPECT_TRUE(PickerList(QString(), nine(), QVariant(), 200).showsFilter());
    EXPECT_EQ(PickerList::filterPlaceholder(), QStringLiteral("Filter"));
}

TEST(PickerList, TypingHighlightsTheFirstMatchAndReturnPicksIt) {
    PickerList list(QStringLiteral("Project"), nine(), QStringLiteral("home"), 240);
    const auto contract = test::checkContract(&list);
    Picks picked(list);
    EXPECT_FALSE(list.highlighted());
    list.setQuery(QStringLiteral("re"));
    EXPECT_EQ(list.highlighted(), 0);
    EXPECT_TRUE(list.handleKey(Qt::Key_Return));
    ASSERT_EQ(picked.values.size(), 1u);
    EXPECT_EQ(picked.values[0], QVariant(QStringLiteral("report")));
    // Picking leaves the selection's checkmark where the host put it.
    EXPECT_EQ(list.selectedRow(), -1);
    list.setQuery(QString());
    EXPECT_TRUE(list.data(list.index(1), PickerList::IsSelectedRole).toBool());

    list.setQuery(QStringLiteral("zebra"));
    EXPECT_FALSE(list.highlighted());
    list.move(1);
    EXPECT_FALSE(list.highlighted());
    list.accept();
    EXPECT_EQ(picked.values.size(), 1u);
}

TEST(PickerList, ArrowsStartAtTheSelectionAndWrap) {
    struct Case {
        const char* selection;
        std::vector<int> steps;
        std::vector<int> highlights;
    };
    const Case cases[] = {
        {"home", {1, 1}, {2, 3}}, {"home", {-1, -1}, {0, 8}}, {"review", {1}, {0}},
        {"none", {-1}, {8}},      {"gone", {1}, {0}},         {"gone", {-1}, {8}},
    };
    for (const Case& c : cases) {
        PickerList list(QString(), nine(), QString::fromUtf8(c.selection), 240);
        const auto contract = test::checkContract(&list);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            list.move(c.steps[i]);
            EXPECT_EQ(list.highlighted(), c.highlights[i]) << c.selection << " step " << i;
        }
    }
}

TEST(PickerList, ReturnPicksTheOnlyEntryLeftWithoutAHighlightAndEscapeAsksToClose) {
    PickerList list(QString(), nine(), QVariant(), 240);
    const auto contract = test::checkContract(&list);
    Picks picked(list);
    test::SignalCount closed(&list, &PickerList::closeRequested);
    list.accept();
    EXPECT_EQ(picked.values.size(), 0u);
    list.setQuery(QStringLiteral("garden"));
    list.move(-1);
    list.move(1);
    list.accept();
    ASSERT_EQ(picked.values.size(), 1u);
    EXPECT_EQ(picked.values[0], QVariant(QStringLiteral("garden")));
    EXPECT_TRUE(list.handleKey(Qt::Key_Escape));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(list.handleKey(Qt::Key_A));
}

TEST(PickerList, RowFillHighlightBeatsHoverAndHoverSurvivesCrossing) {
    PickerList list(QString(), nine(), QVariant(), 240);
    const auto contract = test::checkContract(&list);
    const auto fill = [&](int row) { return list.data(list.index(row), PickerList::FillRole).toInt(); };
    list.hoverEnter(2);
    list.hoverEnter(3);
    list.hoverLeave(2);
    EXPECT_EQ(list.hovered(), QVariant(QStringLiteral("CAFE")));
    EXPECT_EQ(fill(2), 0);
    EXPECT_EQ(fill(3), 1);
    list.move(1);
    list.move(1);
    list.move(1);
    list.move(1);
    EXPECT_EQ(list.highlighted(), 3);
    EXPECT_EQ(fill(3), 2);
    list.hoverLeave(3);
    EXPECT_FALSE(list.hovered());
}

TEST(PickerList, ClicksPickTheirRow) {
    PickerList list(QString(), nine(), QVariant(), 240);
    const auto contract = test::checkContract(&list);
    Picks picked(list);
    list.pick(5);
    list.pick(42);
    ASSERT_EQ(picked.values.size(), 1u);
    EXPECT_EQ(picked.values[0], QVariant(QStringLiteral("work")));
}

} // namespace
} // namespace vorlenk

namespace vorlenk {
namespace {

// Headings stand over the entries that follow them: shown, but never highlighted, hovered or picked, and
// left out once a query is typed.
TEST(PickerListTest, HeadingsAreShownButNeverChosen) {
    PickerListEntry heading{QStringLiteral("heading:home"), QStringLiteral("Home"), 0, std::nullopt, true};
    heading.isHeading = true;
    PickerListEntry kitchen{QStringLiteral("kitchen"), QStringLiteral("Kitchen"), 1};
    kitchen.symbol = QStringLiteral("folder");
    PickerListEntry garden{QStringLiteral("garden"), QStringLiteral("Garden")};
    PickerList list(QStringLiteral("Destination"), {garden, heading, kitchen}, QVariant(), 200);
    const auto contract = test::checkContract(&list);
    std::vector<QVariant> picked;
    QObject::connect(&list, &PickerList::picked, [&](const QVariant& value) { picked.push_back(value); });

    EXPECT_TRUE(list.data(list.index(1), PickerList::IsHeadingRole).toBool());
    EXPECT_EQ(list.data(list.index(2), PickerList::SymbolRole).toString(), QStringLiteral("folder"));
    list.move(1);
    EXPECT_EQ(list.highlightedIndex(), 0);
    list.move(1);
    EXPECT_EQ(list.highlightedIndex(), 2);
    list.move(-1);
    EXPECT_EQ(list.highlightedIndex(), 0);
    list.move(-1);
    EXPECT_EQ(list.highlightedIndex(), 2);
    list.pick(1);
    list.hoverEnter(1);
    EXPECT_FALSE(list.hovered());
    EXPECT_TRUE(picked.empty());
    list.accept();
    EXPECT_EQ(picked, (std::vector<QVariant>{QStringLiteral("kitchen")}));

    list.setQuery(QStringLiteral("o"));
    EXPECT_EQ(list.rowCount(), 0);
    list.setQuery(QStringLiteral("e"));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(0), PickerList::TitleRole).toString(), QStringLiteral("Garden"));

    // A list of headings alone has nothing to highlight.
    PickerList headings(QStringLiteral("Destination"), {heading}, QVariant(), 200);
    headings.move(1);
    EXPECT_EQ(headings.highlightedIndex(), -1);
    headings.accept();
}

} // namespace
} // namespace vorlenk
