#include "LayerCheck.h"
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

} // namespace
} // namespace vorlenk::test
