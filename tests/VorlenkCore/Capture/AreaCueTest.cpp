#include "VorlenkCore/Capture/AreaCue.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(AreaCueTest, NormalisesTypedColours) {
    struct Case {
        QString text;
        std::optional<QString> cue;
    };
    const std::vector<Case> cases = {
        {"  #a1b2c3 ", "#A1B2C3"},
        {"a1b2c3", "#A1B2C3"},
        {"\t#A1b2C3", "#A1B2C3"},
        {"##a1b2c3", std::nullopt},
        {"#a1b2c", std::nullopt},
        {"#a1b2c3\n", std::nullopt},
        {QString::fromUtf8("#\uff11\uff12\uff13\uff14\uff15\uff16"), std::nullopt}, // full-width digits
        {"#g1b2c3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaCue::normalised(c.text), c.cue) << c.text.toStdString();
    }
}

TEST(AreaCueTest, AcceptsOnlyExactCueHex) {
    EXPECT_TRUE(AreaCue::isCueHex(u"#a1b2c3"));
    EXPECT_TRUE(AreaCue::isCueHex(u"#A1B2C3"));
    EXPECT_FALSE(AreaCue::isCueHex(u" #A1B2C3"));
    EXPECT_FALSE(AreaCue::isCueHex(u"#A1B2C3\n"));
    EXPECT_FALSE(AreaCue::isCueHex(u"#abc"));
    EXPECT_FALSE(AreaCue::isCueHex(QString::fromUtf8("#a1b2c\u0301")));
}

TEST(AreaCueTest, LooksUpTheCueOfAnAreaOrOfAProjectsArea) {
    const std::vector<Area> areas = {
        Area{.id = "a1", .name = QStringLiteral("Home"), .cueColor = QStringLiteral("#1a2b3c")},
        Area{.id = "a2", .name = QStringLiteral("Work"), .cueColor = QStringLiteral("#abc")},
    };
    const std::vector<Project> projects = {
        Project{.id = "p1", .name = QStringLiteral("In home"), .areaId = "a1"},
        Project{.id = "p2", .name = QStringLiteral("In work"), .areaId = "a2"},
        Project{.id = "p3", .name = QStringLiteral("Loose")},
    };
    using Target = AreaCue::Target;
    struct Case {
        Target target;
        std::optional<QString> cue;
    };
    const std::vector<Case> cases = {
        {Target::area("a1"), QStringLiteral("#1a2b3c")}, // as stored, not re-normalised
        {Target::area("a2"), std::nullopt},
        {Target::area("missing"), std::nullopt},
        {Target::project("p1"), QStringLiteral("#1a2b3c")},
        {Target::project("p2"), std::nullopt},
        {Target::project("p3"), std::nullopt},
        {Target::none(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaCue::color(c.target, projects, areas), c.cue);
    }
    int lookups = 0;
    const auto counted = AreaCue::color(
        Target::none(),
        [&](const ID<Project>&) {
            ++lookups;
            return std::optional<Project>();
        },
        [&](const ID<Area>&) {
            ++lookups;
            return std::optional<Area>();
        });
    EXPECT_FALSE(counted);
    EXPECT_EQ(lookups, 0);
}
