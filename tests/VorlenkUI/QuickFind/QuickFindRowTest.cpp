/*
 * Checks how each kind of quick find hit turns into the texts, icon and marks of its row, and how
 * hits and headings become list items. It needs no store or window: small helpers build the hits
 * from plain values, and tables pair them with the expected result. The section is the common
 * thread, since it closes a row's accessible label, gives a heading its id and sets the order of
 * the headings.
 */
#include "VorlenkUI/QuickFind/QuickFindRow.h"

#include "VorlenkUI/QuickFind/QuickFindItem.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Each task made here has the id "t1", so two of them differ only in title and completion. The
// item test relies on this to get unequal hits with the same id.
std::shared_ptr<const TaskItem> task(const char* title, bool completed = false) {
    TaskItem made;
    made.id = ID<TaskItem>("t1");
    made.title = QString::fromUtf8(title);
    made.isCompleted = completed;
    return std::make_shared<const TaskItem>(made);
}
// Serves live and trashed hits alike, since the kind of hit and not the project decides how the
// row looks.
std::shared_ptr<const Project> project(const char* name, bool completed = false) {
    Project made;
    made.id = ID<Project>("p1");
    made.name = QString::fromUtf8(name);
    made.isCompleted = completed;
    return std::make_shared<const Project>(made);
}
// The context holds the project's name as text and no link to a project, so the subtitle can be
// checked without making one.
QuickFindContext inProject(const char* name) {
    return {QuickFindContext::InProject{QString::fromUtf8(name)}};
}
QuickFindContext inArea(const char* name) {
    return {QuickFindContext::InArea{QString::fromUtf8(name)}};
}
// Unlike the project and area contexts this one holds the list itself, so the subtitle has to come
// from the list's own title: someday reads "Someday".
QuickFindContext inList(GtdList list) {
    return {QuickFindContext::InList{list}};
}
// The id is passed as text, which lets a case use one that belongs to no view, such as "9" or
// "trash".
QuickFindHit view(const char* id, const char* name, const char* description) {
    return {
        QuickFindHit::View{{QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(description)}}};
}
// A list is identified by its enum value and not by text, so no unknown list can be made here as
// an unknown view can.
QuickFindHit list(GtdList gtd, const char* name, const char* description) {
    return {QuickFindHit::List{{gtd, QString::fromUtf8(name), QString::fromUtf8(description)}}};
}
// No icon and an unknown icon are separate cases that both end in the folder symbol, so the icon
// stays optional here.
QuickFindHit collection(std::optional<QString> icon) {
    TaskCollection made;
    made.id = ID<TaskCollection>("c1");
    made.name = QStringLiteral("Weekly");
    made.icon = std::move(icon);
    return {QuickFindHit::CollectionHit{std::make_shared<const TaskCollection>(made)}};
}

// The label joins title, subtitle and section title with commas and leaves out what is empty: a
// task without a title in Garden reads "Garden, Tasks", and without context just "Tasks". Done
// tasks are struck, also when logged or trashed, but done projects are not. Logged and trashed
// hits take the icon of their section instead of the circle or folder that a live one shows. A
// view whose id has no icon of its own falls back to the stacked rectangles.
TEST(QuickFindRow, EachKindOfHitPresentsItself) {
    Area area;
    area.id = ID<Area>("a1");
    area.name = QStringLiteral("Home");
    Tag tag;
    tag.id = ID<Tag>("g1");
    tag.name = QStringLiteral("Errand");
    const struct {
        const char* name;
        QuickFindHit hit;
        QuickFindSection section;
        QString title;
        QString subtitle;
        QString glyph;
        bool struck;
        // No badge is a missing value and not an empty text, so a row can tell whether to draw
        // one. Only logged and trashed hits have it.
        std::optional<QString> badge;
        QString label;
    } cases[] = {
        {"a view", view("5", "Logbook", "Completed tasks"), QuickFindSection::views, "Logbook",
         "Completed tasks", "symbol:book", false, std::nullopt, "Logbook, Completed tasks, Views"},
        {"the first view", view("0", "Lists", "Areas"), QuickFindSection::views, "Lists", "Areas",
         "symbol:list.bullet.rectangle", false, std::nullopt, "Lists, Areas, Views"},
        {"the review view", view("3", "Review", "Project review"), QuickFindSection::views, "Review",
         "Project review", "symbol:cup.and.saucer", false, std::nullopt, "Review, Project review, Views"},
        {"a view no view has", view("9", "Elsewhere", ""), QuickFindSection::views, "Elsewhere", "",
         "symbol:rectangle.on.rectangle", false, std::nullopt, "Elsewhere, Views"},
        {"a view named, not numbered", view("trash", "Trash", ""), QuickFindSection::views, "Trash", "",
         "symbol:rectangle.on.rectangle", false, std::nullopt, "Trash, Views"},
        {"the inbox", list(GtdList::inbox, "Inbox", "Unprocessed tasks"), QuickFindSection::lists, "Inbox",
         "Unprocessed tasks", "symbol:tray", false, std::nullopt, "Inbox, Unprocessed tasks, Lists"},
        {"someday draws its own icon", list(GtdList::someday, "Someday", "Maybe"), QuickFindSection::lists,
         "Someday", "Maybe", Glyph::lucide(LucideIcon::telescope).name(), false, std::nullopt,
         "Someday, Maybe, Lists"},
        {"delegated", list(GtdList::delegated, "Delegated", "Others"), QuickFindSection::lists, "Delegated",
         "Others", "symbol:person", false, std::nullopt, "Delegated, Others, Lists"},
        {"an open task in a project",
         {QuickFindHit::Task{task("Dig"), inProject("Garden")}},
         QuickFindSection::tasks,
         "Dig",
         "Garden",
         "symbol:circle",
         false,
         std::nullopt,
         "Dig, Garden, Tasks"},
        {"a done task in an area",
         {QuickFindHit::Task{task("Dig", true), inArea("Home")}},
         QuickFindSection::tasks,
         "Dig",
         "Home",
         "symbol:checkmark.circle.fill",
         true,
         std::nullopt,
         "Dig, Home, Tasks"},
        {"a task in a list shows the list's title",
         {QuickFindHit::Task{task("Dig"), inList(GtdList::someday)}},
         QuickFindSection::tasks,
         "Dig",
         "Someday",
         "symbol:circle",
         false,
         std::nullopt,
         "Dig, Someday, Tasks"},
        {"a task without context",
         {QuickFindHit::Task{task("Dig"), {}}},
         QuickFindSection::tasks,
         "Dig",
         "",
         "symbol:circle",
         false,
         std::nullopt,
         "Dig, Tasks"},
        {"an untitled task keeps an empty title",
         {QuickFindHit::Task{task(""), inProject("Garden")}},
         QuickFindSection::tasks,
         "",
         "Garden",
         "symbol:circle",
         false,
         std::nullopt,
         "Garden, Tasks"},
        {"an untitled task without context",
         {QuickFindHit::Task{task(""), {}}},
         QuickFindSection::tasks,
         "",
         "",
         "symbol:circle",
         false,
         std::nullopt,
         "Tasks"},
        {"a project",
         {QuickFindHit::ProjectHit{project("Garden"), inArea("Home")}},
         QuickFindSection::projects,
         "Garden",
         "Home",
         "symbol:folder",
         false,
         std::nullopt,
         "Garden, Home, Projects"},
        {"a done project is not struck",
         {QuickFindHit::ProjectHit{project("Garden", true), {}}},
         QuickFindSection::projects,
         "Garden",
         "",
         "symbol:folder",
         false,
         std::nullopt,
         "Garden, Projects"},
        {"an area",
         {QuickFindHit::AreaHit{std::make_shared<const Area>(area)}},
         QuickFindSection::areas,
         "Home",
         "",
         Glyph::lucide(LucideIcon::package).name(),
         false,
         std::nullopt,
         "Home, Areas"},
        {"a tag",
         {QuickFindHit::TagHit{std::make_shared<const Tag>(tag), {ID<Tag>("g0")}}},
         QuickFindSection::tags,
         "Errand",
         "",
         "symbol:tag",
         false,
         std::nullopt,
         "Errand, Tags"},
        {"a collection with its icon", collection(QStringLiteral("zap")), QuickFindSection::collections,
         "Weekly", "", "symbol:bolt", false, std::nullopt, "Weekly, Collections"},
        {"a collection without icon", collection(std::nullopt), QuickFindSection::collections, "Weekly", "",
         "symbol:folder", false, std::nullopt, "Weekly, Collections"},
        {"a collection with an unknown icon", collection(QStringLiteral("rocket")),
         QuickFindSection::collections, "Weekly", "", "symbol:folder", false, std::nullopt,
         "Weekly, Collections"},
        {"a logged done task",
         {QuickFindHit::LoggedTask{task("Plant", true), inProject("Garden")}},
         QuickFindSection::logbook,
         "Plant",
         "Garden",
         "symbol:book",
         true,
         "Logged",
         "Plant, Garden, Logbook"},
        {"an open trashed task",
         {QuickFindHit::TrashedTask{task("Lamp"), inList(GtdList::inbox)}},
         QuickFindSection::trash,
         "Lamp",
         "Inbox",
         "symbol:trash",
         false,
         "Trashed",
         "Lamp, Inbox, Trash"},
        {"a done trashed task",
         {QuickFindHit::TrashedTask{task("Lamp", true), {}}},
         QuickFindSection::trash,
         "Lamp",
         "",
         "symbol:trash",
         true,
         "Trashed",
         "Lamp, Trash"},
        {"a done trashed project is never struck",
         {QuickFindHit::TrashedProject{project("Plan", true), {}}},
         QuickFindSection::trash,
         "Plan",
         "",
         "symbol:trash",
         false,
         "Trashed",
         "Plan, Trash"},
    };
    for (const auto& c : cases) {
        // Names the case in each failure, which a table this long needs, as many cases share their
        // titles.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quickFindSection(c.hit), c.section);
        EXPECT_EQ(QuickFindRow::title(c.hit), c.title);
        EXPECT_EQ(QuickFindRow::subtitle(c.hit), c.subtitle);
        // Icons are compared by name, which covers both sorts in the table: the ones prefixed
        // "symbol:" and the Lucide ones, whose names the expected values ask from Glyph itself.
        EXPECT_EQ(QuickFindRow::icon(c.hit).name(), c.glyph);
        EXPECT_EQ(QuickFindRow::isStruckThrough(c.hit), c.struck);
        EXPECT_EQ(QuickFindRow::badge(c.hit), c.badge);
        // Selection may change how a row is drawn but not how it is named or found, so label and
        // identifier must be the same both ways.
        for (const bool selected : {false, true}) {
            const QuickFindRow row{c.hit, selected};
            EXPECT_EQ(row.section(), c.section);
            EXPECT_EQ(row.accessibilityLabel(), c.label);
            // The identifier is built on the hit's id, which carries its kind, so a live and a
            // trashed project with the same id still get different ones.
            EXPECT_EQ(row.identifier(), QStringLiteral("quick-find-row-") + c.hit.id());
        }
    }
}

// The raw texts are more than names: they are read back into sections and form the heading ids
// that the panel's lines are known by. Changing one changes those ids as well.
TEST(QuickFindSection, RawTextsTitlesAndHeadingIds) {
    const struct {
        QuickFindSection section;
        const char* raw;
        const char* title;
    } cases[] = {
        {QuickFindSection::views, "views", "Views"},
        {QuickFindSection::lists, "lists", "Lists"},
        {QuickFindSection::tasks, "tasks", "Tasks"},
        {QuickFindSection::projects, "projects", "Projects"},
        {QuickFindSection::areas, "areas", "Areas"},
        {QuickFindSection::tags, "tags", "Tags"},
        {QuickFindSection::collections, "collections", "Collections"},
        {QuickFindSection::logbook, "logbook", "Logbook"},
        {QuickFindSection::trash, "trash", "Trash"},
    };
    // Makes a new section fail here until the table has it too, and keeps the loop from indexing
    // past the shorter of the two.
    ASSERT_EQ(std::size(cases), allQuickFindSections.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.raw);
        // Compared by position, so this also fixes the order of the sections: live kinds first,
        // then logbook and trash.
        EXPECT_EQ(allQuickFindSections[i], c.section);
        EXPECT_EQ(toRaw(c.section), QLatin1String(c.raw));
        // Reading a raw text back must give the section it came from.
        EXPECT_EQ(quickFindSectionFromRaw(QLatin1String(c.raw)), c.section);
        EXPECT_EQ(quickFindSectionTitle(c.section), QLatin1String(c.title));
        EXPECT_EQ(QuickFindItem::header(c.section).id(), QStringLiteral("header-") + QLatin1String(c.raw));
    }
    // Reading is exact. A capital, a missing or extra letter and a leading blank each give no
    // section, and so does the empty text, instead of a near match or a default.
    for (const char* other : {"", "Views", "view", "trashed", " tasks"})
        EXPECT_FALSE(quickFindSectionFromRaw(QString::fromUtf8(other))) << other;
}

// A heading equals another of the same section. A hit equals another only when both hit and index
// match, so a hit that moves from index 1 to 2 counts as changed even though it is the same hit.
TEST(QuickFindItem, HeadingsAndHitsCompareByKindAndContent) {
    // Both tasks have the id "t1" and differ in title, so the case "other hit" shows that equality
    // looks beyond the id.
    const QuickFindHit a{QuickFindHit::Task{task("Dig"), {}}};
    const QuickFindHit b{QuickFindHit::Task{task("Sow"), {}}};
    const struct {
        const char* name;
        QuickFindItem left;
        QuickFindItem right;
        bool equal;
    } cases[] = {
        {"same heading", QuickFindItem::header(QuickFindSection::tasks),
         QuickFindItem::header(QuickFindSection::tasks), true},
        {"other heading", QuickFindItem::header(QuickFindSection::tasks),
         QuickFindItem::header(QuickFindSection::tags), false},
        {"same hit, same index", QuickFindItem::found(a, 1), QuickFindItem::found(a, 1), true},
        {"same hit, other index", QuickFindItem::found(a, 1), QuickFindItem::found(a, 2), false},
        {"other hit", QuickFindItem::found(a, 1), QuickFindItem::found(b, 1), false},
        {"a heading is never a hit", QuickFindItem::header(QuickFindSection::tasks),
         QuickFindItem::found(a, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is compared with the expected flag, so the table can hold unequal pairs as
        // well as equal ones.
        EXPECT_EQ(c.left == c.right, c.equal);
    }
    // The index is part of equality but not of the id: found at 3, the hit is still "task:t1".
    // That lets a line keep its identity while hits come and go above it.
    EXPECT_EQ(QuickFindItem::found(a, 3).id(), QStringLiteral("task:t1"));
}

} // namespace
} // namespace vorlenk::test
