/*
 * Pins down how typed sidebar text becomes a query and which projects and areas that query leaves
 * visible. A missing query means no filtering, so blank text must turn into nullopt, not into an
 * empty string. Areas and projects affect each other: a matching area name keeps its projects, and
 * a matching project keeps its area.
 */
#include "VorlenkCore/Lists/Filters/SidebarFilter.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

Project project(const char* name) {
    return Project{.id = ID<Project>(name), .name = QString::fromUtf8(name)};
}

std::vector<QString> names(const std::vector<Project>& projects) {
    std::vector<QString> out;
    for (const Project& p : projects) {
        out.push_back(p.name);
    }
    return out;
}

} // namespace

TEST(SidebarFilterTest, QueryNormalForm) {
    struct Case {
        std::optional<QString> text;
        std::optional<QString> query;
    };
    // Trimming covers the no-break space and the line separator as well as ASCII blanks, while the
    // space inside "home office" stays.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("  \n\t "), std::nullopt},
        {QStringLiteral("\u00a0\u2028"), std::nullopt},
        {QStringLiteral("  garden  "), QStringLiteral("garden")},
        {QStringLiteral("\nhome office\r\n"), QStringLiteral("home office")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidebarFilter::query(c.text), c.query);
    }
}

TEST(SidebarFilterTest, MatchesIgnoringCaseAndDiacritics) {
    struct Case {
        const char* name;
        const char* query;
        bool matches;
    };
    // A lone combining accent folds away to nothing, so like the empty query it matches no name.
    const std::vector<Case> cases = {
        {"Garden", "gar", true},  {"Café Renovation", "cafe", true}, {"CAFE", "café", true},
        {"Éclairs", "ecl", true}, {"Über Ideas", "uber", true},      {"Home", "office", false},
        {"Home", "", false},      {"Home", "\u0301", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidebarFilter::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.query)), c.matches)
            << c.name << " / " << c.query;
    }
}

TEST(SidebarFilterTest, ProjectsAndAreas) {
    const std::vector<Project> projects = {project("Roof"), project("Garden Shed"), project("Taxes")};
    const Area home{.id = "A", .name = QStringLiteral("Home")};
    const Area work{.id = "W", .name = QStringLiteral("Work")};

    // "hom" matches the area Home, so all three projects stay. "ta" misses Work and leaves Taxes
    // alone. Without an area, "o" is tested on project names and finds just Roof.
    EXPECT_EQ(names(SidebarFilter::projects(projects, home, std::nullopt)), names(projects));
    EXPECT_EQ(names(SidebarFilter::projects(projects, home, QStringLiteral("hom"))), names(projects));
    EXPECT_EQ(names(SidebarFilter::projects(projects, work, QStringLiteral("ta"))),
              std::vector<QString>{QStringLiteral("Taxes")});
    EXPECT_EQ(names(SidebarFilter::projects(projects, std::nullopt, QStringLiteral("o"))),
              (std::vector<QString>{QStringLiteral("Roof")}));

    EXPECT_TRUE(SidebarFilter::showsArea(work, {}, std::nullopt));
    EXPECT_TRUE(SidebarFilter::showsArea(work, {}, QStringLiteral("WOR")));
    // With no projects to match, "roof" hides Work; the next check passes a project named Roof and
    // the area returns.
    EXPECT_FALSE(SidebarFilter::showsArea(work, {}, QStringLiteral("roof")));
    EXPECT_TRUE(SidebarFilter::showsArea(work, projects, QStringLiteral("roof")));
    EXPECT_FALSE(SidebarFilter::showsArea(work, projects, QStringLiteral("xyz")));
}
