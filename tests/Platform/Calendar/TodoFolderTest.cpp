#include "Platform/Calendar/TodoFolder.h"

#include "support/PlantedEntries.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vorlenk::test {
namespace {

const QTimeZone berlin("Europe/Berlin");

// Creates the missing parent folders first, because QFile does not, so a test can name a list that
// is not there yet. An existing file is overwritten.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Wraps the lines of one to-do in a calendar. The body must bring its own CRLF after each line, as
// nothing is normalised here.
QByteArray todo(const QByteArray& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\n" + body +
           "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// A folder of lists as a calendar sync tool leaves it, written by hand.
class TodoFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        write(in("errands/displayname"), "Errands\n");
        // The one item with every detail. Its two alarms differ in kind: the first is set to a
        // moment, the second to fifteen minutes before the item is due.
        write(
            in("errands/a.ics"),
            todo(
                "UID:milk-1\r\nSUMMARY:Buy "
                "milk\r\nDESCRIPTION:Semi-skimmed\r\nURL:https://shop.example/milk\r\n"
                "DUE;VALUE=DATE:20250310\r\nPRIORITY:1\r\nCREATED:20250301T080000Z\r\n"
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20250309T170000Z\r\nEND:VALARM\r\n"
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"));
        write(in("errands/b.ics"),
              todo("UID:post-2\r\nSUMMARY:Post the parcel\r\nDUE;TZID=Europe/Berlin:20250311T093000\r\n"
                   "RRULE:FREQ=WEEKLY\r\n"));
        // From here on come the entries that must not show up as open items: one completed, one
        // cancelled, one that is no calendar, and one without the .ics ending.
        write(in("errands/c.ics"), todo("UID:done-3\r\nSUMMARY:Done already\r\nSTATUS:COMPLETED\r\n"));
        write(in("errands/d.ics"), todo("UID:gone-4\r\nSUMMARY:Called off\r\nSTATUS:CANCELLED\r\n"));
        write(in("errands/e.ics"), "not a calendar");
        write(in("errands/notes.txt"), "ignored");
        // This list has no displayname file, so its title has to come from the folder's name, and
        // its item has no UID.
        write(in("work/f.ics"), todo("SUMMARY:Floating\r\nDUE:20250312T080000\r\n"));
        QDir().mkpath(in(".hidden"));
    }

    QString in(const char* name) const {
        return dir.file(QStringLiteral("lists/") + QString::fromUtf8(name));
    }

    TempDir dir;
    TodoFolder folder{dir.file(QStringLiteral("lists"))};
};

TEST_F(TodoFolderTest, ListsAreTheFoldersTitledByTheirDisplayName) {
    // The hidden folder is not a list. The two others come in order of name.
    EXPECT_EQ(folder.lists(), (std::vector<TodoFolder::List>{{"errands", "Errands"}, {"work", "work"}}));
    // A base folder that does not exist means no lists, not an error, whereas openItems() below
    // throws for a list that does not exist.
    EXPECT_TRUE(TodoFolder(dir.file(QStringLiteral("missing"))).lists().empty());
    const TodoFolder::List made = folder.createList(QStringLiteral("Vorlenk"));
    EXPECT_EQ(made.title, QStringLiteral("Vorlenk"));
    EXPECT_EQ(folder.lists().size(), 3u);
    EXPECT_TRUE(folder.openItems(made.id, berlin).empty());
}

TEST_F(TodoFolderTest, OpenItemsAreReadWithTheirDatesAlarmsAndDetails) {
    const std::vector<TodoItem> items = folder.openItems(QStringLiteral("errands"), berlin);
    // Two of the six files in the list are open to-dos. The unreadable one is passed over without
    // an error, so it does not hide the rest.
    ASSERT_EQ(items.size(), 2u);
    const TodoItem& milk = items[0];
    EXPECT_EQ(milk.itemId, QStringLiteral("errands/a.ics"));
    EXPECT_EQ(milk.uid, QStringLiteral("milk-1"));
    EXPECT_EQ(milk.summary, QStringLiteral("Buy milk"));
    EXPECT_EQ(milk.description, QStringLiteral("Semi-skimmed"));
    EXPECT_EQ(milk.url, QStringLiteral("https://shop.example/milk"));
    // A due day and a due moment exclude each other: a DATE value fills dueDate and leaves dueAt
    // empty, and the parcel below is the other way round.
    EXPECT_EQ(milk.dueDate, QDate(2025, 3, 10));
    EXPECT_FALSE(milk.dueAt);
    EXPECT_EQ(milk.priority, 1);
    EXPECT_EQ(milk.created, QDateTime(QDate(2025, 3, 1), QTime(8, 0), QTimeZone::utc()));
    // An alarm holds either its moment, with an offset of 0, or no moment and an offset in
    // seconds: -PT15M is -900.
    EXPECT_EQ(milk.alarms,
              (std::vector<TodoItem::Alarm>{{QDateTime(QDate(2025, 3, 9), QTime(17, 0), QTimeZone::utc()), 0},
                                            {std::nullopt, -900}}));
    const TodoItem& post = items[1];
    // 09:30 in Berlin on 11 March is still winter time, UTC+1, so 08:30 UTC.
    EXPECT_EQ(post.dueAt, QDateTime(QDate(2025, 3, 11), QTime(8, 30), QTimeZone::utc()));
    EXPECT_FALSE(post.dueDate);
    EXPECT_TRUE(post.hasRecurrence);
    EXPECT_FALSE(post.description);
    // A floating time is taken in the zone given.
    const std::vector<TodoItem> work = folder.openItems(QStringLiteral("work"), berlin);
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(work[0].uid, QString());
    EXPECT_EQ(work[0].dueAt, QDateTime(QDate(2025, 3, 12), QTime(7, 0), QTimeZone::utc()));
    EXPECT_THROW(folder.openItems(QStringLiteral("nowhere"), berlin), TodoFolder::Error);
    // ".." does exist as a folder, so it must be refused as a list name and not merely for being
    // missing.
    EXPECT_THROW(folder.openItems(QStringLiteral(".."), berlin), TodoFolder::Error);
}

TEST_F(TodoFolderTest, CompletingAndDeletingTouchOnlyThatFile) {
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc());
    folder.complete(QStringLiteral("errands/a.ics"), now);
    std::vector<TodoItem> items = folder.openItems(QStringLiteral("errands"), berlin);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].uid, QStringLiteral("post-2"));
    // Reads the raw file, since a completed item no longer appears among the open ones. The
    // summary must survive next to the new status and its UTC time stamp.
    QFile completed(in("errands/a.ics"));
    ASSERT_TRUE(completed.open(QIODevice::ReadOnly));
    const QByteArray text = completed.readAll();
    EXPECT_TRUE(text.contains("STATUS:COMPLETED"));
    EXPECT_TRUE(text.contains("COMPLETED:20250310T120000Z"));
    EXPECT_TRUE(text.contains("SUMMARY:Buy milk"));

    folder.remove(QStringLiteral("errands/b.ics"));
    EXPECT_FALSE(QFile::exists(in("errands/b.ics")));
    EXPECT_TRUE(folder.openItems(QStringLiteral("errands"), berlin).empty());

    // Identifiers that are not "<list>/<file>.ics" inside the folder reach nothing.
    write(dir.file(QStringLiteral("outside.ics")), todo("SUMMARY:Outside\r\n"));
    // The first was deleted just above. The next two both lead to outside.ics, which was written
    // so that an escape from the folder would have a real file to hit; the rest have the wrong
    // ending, no file part, an absolute path, a hidden name or nothing.
    for (const char* id : {"errands/b.ics", "../outside.ics", "errands/../../outside.ics",
                           "errands/notes.txt", "errands", "/etc/passwd", "errands/.a.ics", ""}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(folder.remove(QString::fromUtf8(id)), TodoFolder::Error);
        EXPECT_THROW(folder.complete(QString::fromUtf8(id), now), TodoFolder::Error);
    }
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("outside.ics"))));
    EXPECT_TRUE(QFile::exists(in("errands/notes.txt")));
}

// Another program may have put a symlink to a calendar of the user's in a list folder: completing that
// to-do writes our own file in the link's place and leaves the user's file as it was.
TEST_F(TodoFolderTest, CompletingAToDoUnderASymlinkNeverWritesThroughIt) {
    const QByteArray mine = todo("UID:mine-7\r\nSUMMARY:Kept elsewhere\r\n");
    const QString elsewhere = dir.file(QStringLiteral("documents/mine.ics"));
    write(elsewhere, mine);
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(in("errands/mine.ics"))),
              0);

    folder.complete(QStringLiteral("errands/mine.ics"),
                    QDateTime(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc()));
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Checked byte for byte: the link's target must be unchanged, while the entry in the list is
    // now a regular file holding the completed to-do.
    EXPECT_EQ(kept.readAll(), mine);
    EXPECT_TRUE(test::PlantedEntries::isRegularFile(in("errands/mine.ics")));
    QFile completed(in("errands/mine.ics"));
    ASSERT_TRUE(completed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(completed.readAll().contains("STATUS:COMPLETED"));
}

// Files libical reads a to-do from but cannot write back whole: completing one is refused and the file
// keeps every byte.
TEST_F(TodoFolderTest, ATodoThatCannotBeWrittenBackWholeIsReportedAndItsFileKept) {
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc());
    const QByteArray misspelt = "BEGIN:VCALENDER\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:odd-5\r\n"
                                "SUMMARY:Misspelt outside\r\nEND:VTODO\r\nEND:VCALENDER\r\n";
    const QByteArray bare = "BEGIN:VTODO\r\nUID:bare-6\r\nSUMMARY:No calendar around\r\nEND:VTODO\r\n";
    write(in("odd/misspelt.ics"), misspelt);
    write(in("odd/bare.ics"), bare);
    // Both files are listed as open, so a user can try to complete them, and the refusal has to
    // come from complete() itself.
    const std::vector<TodoItem> listed = folder.openItems(QStringLiteral("odd"), berlin);
    ASSERT_EQ(listed.size(), 2u);
    for (const auto& [id, bytes] :
         {std::pair{"odd/misspelt.ics", misspelt}, std::pair{"odd/bare.ics", bare}}) {
        SCOPED_TRACE(id);
        try {
            folder.complete(QString::fromUtf8(id), now);
            ADD_FAILURE() << "completed";
        } catch (const TodoFolder::Error& error) {
            // The kind sets this apart from an unknown identifier, which throws the same type.
            EXPECT_EQ(error.kind(), TodoFolder::Error::Kind::unwritable);
        }
        QFile kept(in(id));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
    }
    // Hidden files are counted as well, so a temporary file left behind by the refused write would
    // show as a third entry.
    EXPECT_EQ(QDir(in("odd")).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(folder.openItems(QStringLiteral("odd"), berlin).size(), 2u);
}

} // namespace
} // namespace vorlenk::test
