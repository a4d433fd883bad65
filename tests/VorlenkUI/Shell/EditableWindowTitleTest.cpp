/*
 * Drives the editable title field by hand, through focus, typing and Return, and records the names
 * it commits. The field keeps two texts apart: the stored title, which changes through setTitle,
 * and the typed text, which may differ from it until a commit or a new title settles the matter.
 */
#include "VorlenkUI/Shell/Title/EditableWindowTitle.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

struct RenameCase {
    const char* name;
    const char* typed;
    bool byReturn; // else by leaving the field
    QStringList commits;
    // An accepted name stays as typed, spaces included, until setTitle brings the stored one. A
    // name that is not committed gives way to the old title.
    const char* textAfter;
};

TEST(EditableWindowTitle, CommitsOnlyATrimmedNewName) {
    const std::vector<RenameCase> cases{
        {"new name by Return", "  Vegetable Garden  ", true, {"Vegetable Garden"}, "  Vegetable Garden  "},
        {"new name by leaving", "Herbs", false, {"Herbs"}, "Herbs"},
        {"only spaces", "   ", true, {}, "Garden"},
        {"the same title", "Garden", false, {}, "Garden"},
        {"the same title with spaces", " Garden ", true, {}, "Garden"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList commits;
        // The callback only records the name and never calls setTitle, so the stored title stays
        // "Garden" throughout a case.
        EditableWindowTitle title(QStringLiteral("Garden"), [&](const QString& name) { commits << name; });
        EXPECT_EQ(title.text(), QStringLiteral("Garden"));
        title.setFocused(true);
        title.setText(QString::fromLatin1(c.typed));
        if (c.byReturn)
            title.submit();
        else
            title.setFocused(false);
        EXPECT_EQ(commits, c.commits);
        EXPECT_EQ(title.text(), QString::fromLatin1(c.textAfter));
    }
}

TEST(EditableWindowTitle, TheFieldFollowsTheTitleAndGainingFocusCommitsNothing) {
    QStringList commits;
    EditableWindowTitle title(QStringLiteral("Garden"), [&](const QString& name) { commits << name; });
    // Typed before the focus arrives, so there is a new name that gaining focus could commit by
    // mistake.
    title.setText(QStringLiteral("Herbs"));
    title.setFocused(true);
    EXPECT_TRUE(commits.isEmpty());
    title.submit();
    EXPECT_EQ(commits, QStringList{"Herbs"});
    // The rename took: the field shows the stored name, and leaving it commits nothing more.
    title.setTitle(QStringLiteral("Herbs"));
    EXPECT_EQ(title.text(), QStringLiteral("Herbs"));
    // Leaving the field commits a changed name, but the text now equals the stored title.
    title.setFocused(false);
    EXPECT_EQ(commits, QStringList{"Herbs"});
    // A refused rename keeps the typed text until the title changes.
    title.setText(QStringLiteral("Nope"));
    title.submit();
    EXPECT_EQ(title.text(), QStringLiteral("Nope"));
    title.setTitle(QStringLiteral("Renamed elsewhere"));
    EXPECT_EQ(title.text(), QStringLiteral("Renamed elsewhere"));
}

} // namespace
} // namespace vorlenk
