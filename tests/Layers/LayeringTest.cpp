#include "LayerCheck.h"
#include "ModuleMap.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace vorlenk::test {
namespace {

QString sourceRoot() {
    return QStringLiteral(VORLENK_SOURCE_DIR);
}

TEST(LayeringTest, EveryIncludeOfTheTreeGoesDownTheLayerTable) {
    const LayerTable table = LayerTable::read(sourceRoot() + QStringLiteral("/cmake/Layers.txt"));
    ASSERT_EQ(table.areaOf(QStringLiteral("VorlenkCore/ReadModel/WorkspaceStore.h")),
              QStringLiteral("VorlenkCore/ReadModel"));
    ASSERT_EQ(table.areaOf(QStringLiteral("VorlenkCore/Recurrence/Rules/RecurrenceRule.h")),
              QStringLiteral("VorlenkCore/Recurrence/Rules"));
    ASSERT_EQ(table.areaOf(QStringLiteral("VorlenkUI/ListModel/ListModel.h")),
              QStringLiteral("VorlenkUI/ListModel"));
    ASSERT_TRUE(table.modules().contains(QStringLiteral("VorlenkUI")));

    for (const IncludeViolation& violation : LayerCheck::violations(sourceRoot(), table))
        ADD_FAILURE() << violation.description().toStdString();
}

// A small tree with its own table; each case writes one file holding one include on its third line.
const char* const fixtureTable = R"(# fixture
Platform
Core/Low        Platform
Core/Mid        Core/Low
Core/Side       Core/Low
Core/Nest/Top   Core/Mid
)";

struct IncludeCase {
    const char* file;
    const char* include;
    const char* fromArea; // null when the include is allowed
    const char* toArea;
};

const IncludeCase includeCases[] = {
    {"Core/Mid/A.h", "Core/Low/B.h", nullptr, nullptr},
    {"Core/Nest/Top/C.cpp", "Platform/P.h", nullptr, nullptr},
    {"Core/Mid/Deep/D.h", "Core/Mid/A.h", nullptr, nullptr},
    {"Core/Mid/A.cpp", "QString", nullptr, nullptr},
    {"Core/Mid/A.cpp", "support/TempDir.h", nullptr, nullptr},
    {"Core/Low/B.h", "Core/Mid/A.h", "Core/Low", "Core/Mid"},
    {"Core/Side/S.h", "Core/Mid/A.h", "Core/Side", "Core/Mid"},
    {"Core/Mid/A.h", "Core/Nest/Top/C.h", "Core/Mid", "Core/Nest/Top"},
    {"Platform/P.cpp", "Core/Low/B.h", "Platform", "Core/Low"},
    {"Core/Mid/A.cpp", "Core/Stray.h", "Core/Mid", ""},
};

TEST(LayeringTest, TheCheckerRefusesWhatTheTableDoesNotAllow) {
    const LayerTable table = LayerTable::parse(QString::fromUtf8(fixtureTable));
    for (const IncludeCase& c : includeCases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        TempDir dir;
        const QString file = QString::fromUtf8(c.file);
        QDir(dir.path()).mkpath(QFileInfo(dir.file(file)).path());
        QFile source(dir.file(file));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write(QByteArray("#pragma once\n\n#include \"") + c.include + "\"\n");
        source.close();

        std::vector<IncludeViolation> expected;
        if (c.fromArea)
            expected.push_back({file, 3, QString::fromUtf8(c.fromArea), QString::fromUtf8(c.toArea)});
        EXPECT_EQ(LayerCheck::violations(dir.path(), table), expected);
    }
}

// A view imports the QML modules of the features its area may include, as its C++ includes them.
TEST(LayeringTest, AViewImportsOnlyTheModulesOfAreasItsAreaMayInclude) {
    const LayerTable table = LayerTable::parse(QString::fromUtf8(fixtureTable));
    TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Core/Mid"));
    QDir(dir.path()).mkpath(QStringLiteral("Core/Low"));
    for (const auto& [file, text] :
         {std::pair{"Core/Mid/Page.qml", "import QtQuick\nimport Vorlenk.Low\nimport Vorlenk.Mid\n"},
          std::pair{"Core/Low/Part.qml", "import QtQuick\nimport Vorlenk.Mid\n"}}) {
        QFile view(dir.file(QString::fromUtf8(file)));
        ASSERT_TRUE(view.open(QIODevice::WriteOnly));
        view.write(text);
    }
    const std::vector<IncludeViolation> expected{
        {QStringLiteral("Core/Low/Part.qml"), 2, QStringLiteral("Core/Low"), QStringLiteral("Core/Mid")}};
    EXPECT_EQ(LayerCheck::violations(dir.path(), table), expected);
}

TEST(LayeringTest, AFileInNoAreaIsReported) {
    TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Core/Loose"));
    QFile source(dir.file(QStringLiteral("Core/Loose/L.h")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.close();
    const std::vector<IncludeViolation> expected{{QStringLiteral("Core/Loose/L.h"), 0, QString(), QString()}};
    EXPECT_EQ(LayerCheck::violations(dir.path(), LayerTable::parse(QString::fromUtf8(fixtureTable))),
              expected);
}

TEST(LayeringTest, TheTableNamesOnlyAreasAboveEachLine) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"A\nB A\nC B\n", true},   {"A\nB C\nC A\n", false}, // names an area below it
        {"A\nB B\n", false},                                 // names itself
        {"A\nA\n", false},                                   // listed twice
        {"A\nB Missing\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.valid)
            EXPECT_NO_THROW(LayerTable::parse(QString::fromUtf8(c.text)));
        else
            EXPECT_THROW(LayerTable::parse(QString::fromUtf8(c.text)), std::runtime_error);
    }
    const LayerTable table = LayerTable::parse(QStringLiteral("A\nB A\nC B\nD A\n"));
    EXPECT_TRUE(table.allows(QStringLiteral("C"), QStringLiteral("A")));
    EXPECT_FALSE(table.allows(QStringLiteral("A"), QStringLiteral("C")));
    EXPECT_FALSE(table.allows(QStringLiteral("D"), QStringLiteral("B")));
}

TEST(LayeringTest, TheReadmeMapsEveryAreaOfTheLayerTable) {
    const LayerTable table = LayerTable::read(sourceRoot() + QStringLiteral("/cmake/Layers.txt"));
    const ModuleMap map = ModuleMap::read(sourceRoot() + QStringLiteral("/README.md"));
    for (const QString& problem : map.problems(table, sourceRoot()))
        ADD_FAILURE() << "README.md " << problem.toStdString();
}

// A small map over the fixture table, in a tree that has tests for Core/Low and Core/Mid only; each case
// puts other rows under the "Layout" heading.
const char* const fixtureMapHead = R"(# Fixture

## Layout

| Area | What it holds | Tests |
|------|---------------|-------|
)";

const char* const fixtureMapRows = R"(| `Platform` | the layer under the rest | `tests/Platform` |
| `Core/Low` | the lowest part | `tests/Core/Low` |
| `Core/Mid` | the middle part | `tests/Core/Mid`, window: `tests/Core/Mid/WindowTest.cpp` |
| `Core/Side` | beside it | `tests/Core/Low` |
| `Core/Nest/Top` | the top | none yet |
)";

struct MapCase {
    const char* name;
    std::string markdown;
    QStringList problems;
};

TEST(LayeringTest, TheMapCheckRefusesWhatTheTableAndTheTreeDoNotHold) {
    const LayerTable table = LayerTable::parse(QString::fromUtf8(fixtureTable));
    TempDir dir;
    for (const char* folder : {"tests/Platform", "tests/Core/Low", "tests/Core/Mid"})
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8(folder)));
    QFile window(dir.file(QStringLiteral("tests/Core/Mid/WindowTest.cpp")));
    ASSERT_TRUE(window.open(QIODevice::WriteOnly));
    window.close();

    const std::string head = fixtureMapHead;
    const std::string rows = fixtureMapRows;
    const auto without = [&](const std::string& line) {
        std::string text = rows;
        text.erase(text.find(line), line.size());
        return head + text;
    };
    const MapCase cases[] = {
        {"every area once", head + rows, {}},
        {"an area left out",
         without("| `Core/Side` | beside it | `tests/Core/Low` |\n"),
         {QStringLiteral("the map leaves out Core/Side")}},
        {"an area the table does not have",
         head + rows + "| `Core/Gone` | removed | `tests/Core/Low` |\n",
         {QStringLiteral("line 12: Core/Gone is no area of the layer table")}},
        {"an area twice",
         head + rows + "| `Core/Low` | again | |\n",
         {QStringLiteral("line 12: Core/Low has a row already")}},
        {"a tests folder that is not there",
         head + rows + "| `Core/Extra` | | `tests/Core/Extra` |\n",
         {QStringLiteral("line 12: Core/Extra is no area of the layer table"),
          QStringLiteral("line 12: tests/Core/Extra does not exist")}},
        {"a tests file that is not there",
         without("| `Core/Nest/Top` | the top | none yet |\n") +
             "| `Core/Nest/Top` | the top | `tests/Core/Mid/TopTest.cpp` |\n",
         {QStringLiteral("line 11: tests/Core/Mid/TopTest.cpp does not exist")}},
        {"the table under another heading",
         "# Fixture\n\n## Other\n\n" + rows,
         {QStringLiteral("the map leaves out Platform"), QStringLiteral("the map leaves out Core/Low"),
          QStringLiteral("the map leaves out Core/Mid"), QStringLiteral("the map leaves out Core/Side"),
          QStringLiteral("the map leaves out Core/Nest/Top")}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModuleMap::parse(QString::fromStdString(c.markdown)).problems(table, dir.path()),
                  c.problems);
    }
}

} // namespace
} // namespace vorlenk::test
