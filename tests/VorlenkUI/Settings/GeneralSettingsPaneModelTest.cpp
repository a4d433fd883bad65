/*
 * Checks the general settings pane, which turns the preference stores it is given into an ordered
 * list of sections and writes a choice back to the store behind it. choose() takes a section's
 * position and an option's position, so both depend on which stores the pane has. Changes made
 * directly in a store reach the pane as well, which announces them through its changed signal.
 */
#include "VorlenkUI/Settings/GeneralSettingsPaneModel.h"

#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using Kind = GeneralSettingsPaneModel::SectionKind;

// The General pane over the real preference stores, kept in a defaults file, and the tag shortcut store
// of a real workspace.
class GeneralSettingsPaneModelTest : public ShellFixture {
public:
    // The preference stores share one defaults object, so the tests can read each stored choice
    // back from there.
    KeyboardSchemeStore keyboard{defaults};
    RowDensityStore density{defaults};
    ReadingFontStore readingFont{defaults};
    AppearanceStore appearance{defaults};
    std::unique_ptr<TagShortcutStore> shortcuts;

    // The shortcut store takes the workspace's store, so it is made only after the base fixture
    // has set itself up, and is held by pointer for that reason.
    void SetUp() override {
        ShellFixture::SetUp();
        shortcuts = std::make_unique<TagShortcutStore>(
            store, std::make_shared<UnavailableProfileAPI>(), defaults, APIEnvironment::prod,
            [] { return false; }, std::vector<BuiltInKey>{});
    }
    void TearDown() override {
        // The process-wide density and reading font go back to their defaults for the next test.
        density.setDensity(RowDensity::normal);
        readingFont.setFont(ReadingFont::system);
    }
    // The braces construct the pane directly in the caller's variable, so no pane is copied or
    // moved on the way out.
    GeneralSettingsPaneModel full(APIEnvironment environment = APIEnvironment::prod) {
        return {environment, keyboard, &density, &readingFont, &appearance, shortcuts.get()};
    }
    // Reduces the sections to their kinds in display order, so a comparison checks both which
    // sections are there and where they stand.
    static std::vector<Kind> kinds(const GeneralSettingsPaneModel& pane) {
        std::vector<Kind> list;
        for (const auto& section : pane.sections())
            list.push_back(section.kind);
        return list;
    }
};

TEST_F(GeneralSettingsPaneModelTest, SectionsFollowTheStoresItWasGiven) {
    // The keyboard store is the one preference store that cannot be left out, so its section is
    // there even in the barest pane. The others are pointers, and a null one drops its section.
    GeneralSettingsPaneModel bare(APIEnvironment::prod, keyboard, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(kinds(bare), std::vector<Kind>{Kind::keyboard});
    EXPECT_EQ(bare.tagShortcutLeader(), nullptr);
    EXPECT_EQ(kinds(full()), (std::vector<Kind>{Kind::appearance, Kind::keyboard, Kind::tagShortcutLeader,
                                                Kind::rowDensity, Kind::readingFont}));
    EXPECT_NE(full().tagShortcutLeader(), nullptr);
    // Sections close up when a store is missing: row density is at position 2 here but at 3 in the
    // full pane, so a position is valid only for the pane it was read from.
    GeneralSettingsPaneModel some(APIEnvironment::prod, keyboard, &density, nullptr, &appearance, nullptr);
    EXPECT_EQ(kinds(some), (std::vector<Kind>{Kind::appearance, Kind::keyboard, Kind::rowDensity}));
}

TEST_F(GeneralSettingsPaneModelTest, EachPickerHasItsLabelOptionsIdentifierAndFooter) {
    const GeneralSettingsPaneModel pane = full();
    // The list is kept in one variable because the search below compares iterators, which have to
    // come from the same container.
    const std::vector<GeneralSettingsPaneModel::Section> sections = pane.sections();
    // The tag shortcut leader is not in the table, as it is a section without options to pick
    // from.
    const struct {
        Kind kind;
        const char* label;
        const char* id;
        QStringList options;
        const char* footerStart;
    } expected[] = {
        {Kind::appearance,
         "Appearance",
         "settings-appearance",
         {"System", "Light", "Dark"},
         "System follows"},
        {Kind::keyboard, "Keyboard", "settings-keyboard-scheme", {"Linux", "Vim"}, "Vim keys: j/k move"},
        {Kind::rowDensity, "Row density", "settings-row-density", {"Normal", "Compact"}, "Compact tightens"},
        {Kind::readingFont,
         "Reading font",
         "settings-reading-font",
         {"System", "OpenDyslexic"},
         "OpenDyslexic can"},
    };
    for (const auto& e : expected) {
        // Looking a section up by its kind keeps this test free of the order, which the test above
        // covers.
        const auto found = std::find_if(sections.begin(), sections.end(),
                                        [&](const auto& section) { return section.kind == e.kind; });
        ASSERT_NE(found, sections.end()) << e.label;
        EXPECT_EQ(found->label, QString::fromLatin1(e.label));
        EXPECT_EQ(found->accessibilityId, QString::fromLatin1(e.id));
        EXPECT_EQ(found->options, e.options);
        // Every footer shows whatever is chosen: the Vim keys are described while Mac is chosen too.
        EXPECT_TRUE(found->footer.startsWith(QString::fromLatin1(e.footerStart))) << e.label;
        // With nothing chosen yet, each picker stands on its first option, such as "System" or
        // "Normal".
        EXPECT_EQ(found->selected, 0) << e.label;
    }
}

TEST_F(GeneralSettingsPaneModelTest, TheEnvironmentIsItsRawNameAndCannotBeChosen) {
    for (const auto& [environment, raw] :
         {std::pair{APIEnvironment::prod, "prod"}, std::pair{APIEnvironment::qa, "qa"},
          std::pair{APIEnvironment::dev, "dev"}}) {
        // The value and the label are there in every environment, production included; only
        // showsEnvironment() decides whether they appear.
        const GeneralSettingsPaneModel pane = full(environment);
        EXPECT_EQ(pane.environmentValue(), QString::fromLatin1(raw));
        EXPECT_EQ(pane.environmentLabel(), QStringLiteral("Environment"));
        // A user's build talks to the production server and has nothing to say about it.
        EXPECT_EQ(pane.showsEnvironment(), environment != APIEnvironment::prod);
    }
}

TEST_F(GeneralSettingsPaneModelTest, ChoosingWritesTheStoreAtOnceAndChangesElsewhereShowInThePane) {
    GeneralSettingsPaneModel pane = full();
    SignalCount changes(&pane, &GeneralSettingsPaneModel::changed);
    // Positions of the full pane: appearance 0, keyboard 1, leader 2, density 3, reading font 4.
    EXPECT_TRUE(pane.choose(0, 2));
    EXPECT_EQ(appearance.appearance(), AppAppearance::dark);
    // The file holds the name of the option and not its position, so "dark" still means dark if
    // the options are put in another order.
    EXPECT_EQ(defaults->stringValue(QStringLiteral("appearance")), QStringLiteral("dark"));
    EXPECT_TRUE(pane.choose(1, 1));
    EXPECT_EQ(keyboard.scheme(), KeyboardScheme::vim);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("keyboardScheme")), QStringLiteral("vim"));
    EXPECT_TRUE(pane.choose(3, 1));
    EXPECT_EQ(density.density(), RowDensity::compact);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("rowDensity")), QStringLiteral("compact"));
    EXPECT_TRUE(pane.choose(4, 1));
    EXPECT_EQ(readingFont.font(), ReadingFont::openDyslexic);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("readingFont")), QStringLiteral("openDyslexic"));
    // Four choices give four signals. The pane both writes the stores and follows them, and must
    // still announce a choice only once.
    EXPECT_EQ(changes.count(), 4);
    const std::vector<GeneralSettingsPaneModel::Section> sections = pane.sections();
    EXPECT_EQ(sections[0].selected, 2);
    EXPECT_EQ(sections[1].selected, 1);
    EXPECT_EQ(sections[3].selected, 1);
    EXPECT_EQ(sections[4].selected, 1);

    // Set on the store and not through the pane, which still has to signal a fifth time. This
    // scheme is position 0, the option labelled "Linux".
    keyboard.setScheme(KeyboardScheme::mac);
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(pane.sections()[1].selected, 0);

    // The leader section is no picker, and positions out of range choose nothing.
    EXPECT_FALSE(pane.choose(2, 0));
    EXPECT_FALSE(pane.choose(5, 0));
    // Appearance has the options 0 to 2, so 3 is one past the end, just as section 5 is one past
    // the last of five. A refused choice returns false and leaves the store as it was.
    EXPECT_FALSE(pane.choose(0, 3));
    EXPECT_FALSE(pane.choose(-1, 0));
    EXPECT_EQ(appearance.appearance(), AppAppearance::dark);
}

} // namespace
} // namespace vorlenk::test
