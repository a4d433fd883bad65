#include "Platform/QuickLook/FilePreview.h"
#include "VorlenkUI/Attachments/AttachmentThumbnailItem.h"
#include "VorlenkUI/Attachments/AttachmentTile.h"
#include "VorlenkUI/Attachments/AttachmentViews.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"
#include "VorlenkUI/Design/Appearance/ChromeTokens.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskEditor/TaskEditor.h"
#include "support/Eventually.h"
#include "support/WindowDriver.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform with "Call the bank" holding two attachments, written
// through the core's attachment service. The task's editor shows them as tiles; one is removed from its
// tile and a file dropped on the editor joins them. The workspace rows are checked after each step;
// pictures go to the build's "screens".
class AttachmentStripWindowTest : public ShellFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    PageBuildQueue queue;
    // The files shown in the desktop's viewer.
    int previews = 0;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ShellFixture::SetUp();
        // A local workspace with an attachments folder: attached files stay here, waiting to upload.
        stores.reset();
        AppStores::Services services{store, handler, notifications, defaults, {}, calendar, clock, database};
        services.attachmentsFolder = dir.file(QStringLiteral("Attachments"));
        services.preview = std::make_shared<PreviewSource>([this](const QUrl&) {
            ++previews;
            return true;
        });
        stores = std::make_unique<AppStores>(std::move(services));
        ASSERT_NE(stores->attachments(), nullptr);
        published([&] {
            const AttachmentAttachResult result = stores->attachments()->service()->attach(
                {draft(QStringLiteral("statement.pdf"), "%PDF-1.4\n", QStringLiteral("application/pdf")),
                 draft(QStringLiteral("questions.txt"), "Which card?\n", QStringLiteral("text/plain"))},
                AttachmentOwner::task(bank));
            ASSERT_TRUE(result.rejected.empty());
        });
        window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, false}, queue);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    }
    void TearDown() override {
        window.reset();
        settle(50);
        stores.reset();
        ShellFixture::TearDown();
    }

    AttachmentDraft draft(const QString& name, const QByteArray& bytes, const QString& mime) {
        const QString path = dir.file(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return {name, mime, AttachmentDraft::File{QUrl::fromLocalFile(path)}};
    }
    std::vector<Attachment> rows() const {
        return stores->attachments()->attachments(AttachmentOwner::task(bank));
    }

    QQuickItem* editorItem(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* editor =
                WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
            found = editor ? WindowDriver::find(editor, name) : nullptr;
            return found && found->isVisible();
        });
        return found;
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
    void openEditor(const ID<TaskItem>& id = bank) {
        QQuickItem* row =
            WindowDriver::waitFor(window->window(), QStringLiteral("line-") + id.rawValue.toString());
        ASSERT_NE(row, nullptr);
        WindowDriver::waitAtRest(row);
        QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier,
                           WindowDriver::centre(row).toPoint());
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == id; }));
        QQuickItem* editor =
            WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));
    }
    // A value of the editor strip's tile of that attachment.
    QVariant tileValue(const QString& id, const char* key) {
        for (AttachmentStrip* s : window->model().attachmentViews().strips())
            if (s->owner() == AttachmentOwner::task(bank))
                for (const KeyedRows::Line& line : s->tiles().lines())
                    if (line.id == id)
                        return line.values.value(QLatin1String(key));
        return {};
    }
    // An item of the page on screen, waited for.
    QQuickItem* inPage(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            const ViewPage shown = stores->navigation().pages().untrackedPage;
            QQuickItem* page = WindowDriver::find(window->window()->contentItem(),
                                                  QStringLiteral("page-") + shown.description());
            return page && page->isVisible() && (found = WindowDriver::find(page, name)) != nullptr;
        });
        return found;
    }
    AttachmentDropTarget* editorDropTarget() {
        for (AttachmentDropTarget* target : window->model().attachmentViews().dropTargets())
            if (target->owner() == AttachmentOwner::task(bank))
                return target;
        return nullptr;
    }
};

TEST_F(AttachmentStripWindowTest, TheEditorShowsTheTilesRemovesOneAndTakesADroppedFile) {
    openEditor();
    QQuickItem* strip = editorItem(QStringLiteral("attachment-strip"));
    ASSERT_NE(strip, nullptr);
    const std::vector<Attachment> before = rows();
    ASSERT_EQ(before.size(), 2u);
    for (const Attachment& a : before)
        EXPECT_NE(editorItem(QStringLiteral("attachment-tile-") + a.id.rawValue.toString()), nullptr)
            << a.filename.toStdString();
    // The editor's strip has no add control of its own, and no banner is up.
    EXPECT_EQ(WindowDriver::find(strip, QStringLiteral("attachment-add"))->isVisible(), false);
    EXPECT_FALSE(WindowDriver::find(strip, QStringLiteral("attachment-rejections"))->isVisible());
    // Attached here in a local workspace: both wait to upload.
    QStringList descriptions;
    for (AttachmentStrip* s : window->model().attachmentViews().strips())
        if (s->owner() == AttachmentOwner::task(bank))
            for (const KeyedRows::Line& line : s->tiles().lines())
                descriptions << line.values.value(QStringLiteral("description")).toString();
    EXPECT_EQ(descriptions.join(QStringLiteral(" | ")).toStdString(),
              "statement.pdf, 9 bytes, waiting to upload | questions.txt, 12 bytes, waiting to upload");
    screen(QStringLiteral("attachments-editor-strip"));

    // The remove button shows under the pointer only.
    QQuickItem* tile = editorItem(QStringLiteral("attachment-tile-") + before[0].id.rawValue.toString());
    QQuickItem* remove = WindowDriver::find(tile, QStringLiteral("attachment-remove"));
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isVisible());
    QTest::mouseMove(window->window(), WindowDriver::centre(tile).toPoint());
    ASSERT_TRUE(waitUntil([&] { return remove->isVisible(); }));
    screen(QStringLiteral("attachments-editor-hover"));
    WindowDriver::click(window->window(), remove);
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 1; }));
    EXPECT_EQ(rows().front().filename, QStringLiteral("questions.txt"));
    ASSERT_TRUE(waitUntil([&] {
        return WindowDriver::find(strip, QStringLiteral("attachment-tile-") +
                                             before[0].id.rawValue.toString()) == nullptr;
    }));

    // A file dropped on the editor from another application joins them.
    AttachmentDropTarget* target = editorDropTarget();
    ASSERT_NE(target, nullptr);
    const AttachmentDraft photo = [&] {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(0x2F, 0x7A, 0xE5));
        const QString path = dir.file(QStringLiteral("receipt.png"));
        picture.save(path);
        return AttachmentDraft{QStringLiteral("receipt.png"), QStringLiteral("image/png"),
                               AttachmentDraft::File{QUrl::fromLocalFile(path)}};
    }();
    const QUrl dropped = std::get<AttachmentDraft::File>(photo.source).url;
    clock->advance(60'000);
    EXPECT_TRUE(target->enter({dropped}));
    ASSERT_TRUE(waitUntil([&] { return target->isTargeted(); }));
    screen(QStringLiteral("attachments-editor-drop-outline"));
    EXPECT_TRUE(target->drop({dropped}));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 2; }));
    EXPECT_EQ(rows().back().filename, QStringLiteral("receipt.png"));
    EXPECT_EQ(rows().back().mimeType, QStringLiteral("image/png"));
    const QString newId = rows().back().id.rawValue;
    QQuickItem* added = editorItem(QStringLiteral("attachment-tile-") + newId);
    ASSERT_NE(added, nullptr);
    // Its thumbnail arrives in place of the symbol.
    ASSERT_TRUE(waitUntil([&] { return stores->attachments()->thumbnail(rows().back()).has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return tileValue(newId, "content") == QStringLiteral("thumbnail"); }));
    QQuickItem* thumbnail = WindowDriver::find(editorItem(QStringLiteral("attachment-tile-") + newId),
                                               QStringLiteral("attachment-thumbnail"));
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_TRUE(waitUntil([&] { return thumbnail->isVisible(); }));
    auto* painted = qobject_cast<AttachmentThumbnailItem*>(thumbnail);
    ASSERT_NE(painted, nullptr);
    EXPECT_FALSE(painted->image().isNull());
    // Nothing went wrong on the way: no refusal and no error.
    EXPECT_FALSE(WindowDriver::find(strip, QStringLiteral("attachment-rejections"))->isVisible());
    EXPECT_FALSE(WindowDriver::find(strip, QStringLiteral("attachment-error"))->isVisible());
    screen(QStringLiteral("attachments-editor-after-drop"));
}

// One click on a tile opens its file once, and so does a double-click.
TEST_F(AttachmentStripWindowTest, ATileOpensItsFileOncePerClickOrDoubleClick) {
    openEditor();
    const std::vector<Attachment> attached = rows();
    ASSERT_EQ(attached.size(), 2u);
    QQuickItem* tile = editorItem(QStringLiteral("attachment-tile-") + attached[0].id.rawValue.toString());
    ASSERT_NE(tile, nullptr);
    QQuickItem* square = WindowDriver::find(tile, QStringLiteral("attachment-tile"));
    ASSERT_NE(square, nullptr);
    WindowDriver::waitAtRest(square);
    const QPoint centre = WindowDriver::centre(square).toPoint();
    QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(waitUntil([&] { return previews >= 1; }));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(previews, 1);
    // Apart from the double-click, the next click opens it again.
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre,
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    ASSERT_TRUE(waitUntil([&] { return previews >= 2; }));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(previews, 2);
}

// A tile's name shows whole where the strip has room for it, up to the widest name line; a name cut to fit
// keeps its extension whole after the ellipsis.
TEST_F(AttachmentStripWindowTest, ATileShowsItsNameWholeWhereItFitsAndACutNameKeepsItsExtension) {
    const QFontMetricsF metrics(ChromeTokens().footnote());
    const struct {
        const char* filename;
        bool whole;
        const char* ending;
    } cases[] = {
        {"receipt.txt", true, ".txt"},
        {"garden.png", true, ".png"},
        {"garden-plan-for-the-allotment-2025.png", false, "\u2026.png"},
        {"a-long-name-without-any-extension-at-all", false, "\u2026"},
        {".hidden-settings-file-of-some-program", false, "\u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filename);
        const QString name = QString::fromUtf8(c.filename);
        const double width = AttachmentTile::nameLineWidth(name, metrics);
        EXPECT_GE(width, AttachmentTile::nameWidth);
        EXPECT_LE(width, AttachmentTile::widestName);
        const QString shown = AttachmentTile::shownName(name, metrics, width);
        EXPECT_LE(metrics.horizontalAdvance(shown), width + 0.5) << shown.toStdString();
        EXPECT_EQ(shown == name, c.whole) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.ending))) << shown.toStdString();
    }

    // In the editor the short names show whole under their tiles.
    openEditor();
    for (const Attachment& a : rows()) {
        QQuickItem* tile = editorItem(QStringLiteral("attachment-tile-") + a.id.rawValue.toString());
        ASSERT_NE(tile, nullptr);
        QQuickItem* name = WindowDriver::find(tile, QStringLiteral("attachment-name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->property("text").toString(), a.filename);
        EXPECT_FALSE(name->property("truncated").toBool()) << a.filename.toStdString();
    }
    screen(QStringLiteral("attachments-whole-names"));
}

// The attach control at the end of the editor's bar asks for the file picker once; the file picked joins
// the task's tiles, and a picker cancelled attaches nothing.
TEST_F(AttachmentStripWindowTest, TheBarsAttachControlAttachesThePickedFile) {
    const AttachmentDraft picked =
        draft(QStringLiteral("receipt.txt"), "Paid\n", QStringLiteral("text/plain"));
    int asked = 0;
    std::optional<QList<QUrl>> answer = QList<QUrl>{std::get<AttachmentDraft::File>(picked.source).url};
    window->model().attachmentViews().setPickFiles([&](std::function<void(std::optional<QList<QUrl>>)> done) {
        ++asked;
        done(answer);
    });
    openEditor();
    QQuickItem* attach = editorItem(QStringLiteral("editor-attach"));
    ASSERT_NE(attach, nullptr);
    clock->advance(60'000);
    WindowDriver::click(window->window(), attach);
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rows().back().filename, QStringLiteral("receipt.txt"));
    ASSERT_NE(editorItem(QStringLiteral("attachment-tile-") + rows().back().id.rawValue.toString()), nullptr);
    screen(QStringLiteral("attachments-editor-bar-attach"));

    // The keyboard reaches it too; a cancelled picker leaves the tiles as they are.
    answer.reset();
    attach->forceActiveFocus();
    WindowDriver::key(window->window(), Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return asked == 2; }));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(rows().size(), 3u);
}

// The desktop's picker is a window of its own: it takes the keyboard from the editor, and the editor may
// be gone by the time a file is chosen. Either way the file joins the task's attachments.
TEST_F(AttachmentStripWindowTest, AFilePickedInADialogThatTookTheKeyboardJoinsTheTask) {
    const AttachmentDraft picked =
        draft(QStringLiteral("receipt.txt"), "Paid\n", QStringLiteral("text/plain"));
    const QList<QUrl> chosen{std::get<AttachmentDraft::File>(picked.source).url};
    // A modal window over the main one, as the real dialog is, given the keyboard when it shows.
    QWindow dialog;
    dialog.setModality(Qt::ApplicationModal);
    dialog.setTransientParent(window->window());
    dialog.resize(320, 200);
    std::function<void(std::optional<QList<QUrl>>)> answer;
    window->model().attachmentViews().setPickFiles([&](std::function<void(std::optional<QList<QUrl>>)> done) {
        answer = std::move(done);
        dialog.show();
        dialog.requestActivate();
    });
    openEditor();
    QQuickItem* attach = editorItem(QStringLiteral("editor-attach"));
    ASSERT_NE(attach, nullptr);
    clock->advance(60'000);
    WindowDriver::click(window->window(), attach);
    ASSERT_TRUE(waitUntil([&] { return answer && dialog.isExposed(); }));
    dialog.requestActivate();
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == &dialog; }, 20000))
        << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName().toStdString()
                                           : "none");
    // The editor lost the keyboard to the dialog, longer than a blur lasts: it stays open for the pick.
    settle(TaskEditor::blurMilliseconds * 3);
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    answer(chosen);
    dialog.close();
    window->window()->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return window->window()->isActive(); }));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 3; }));
    EXPECT_EQ(rows().back().filename, QStringLiteral("receipt.txt"));
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    ASSERT_NE(editorItem(QStringLiteral("attachment-tile-") + rows().back().id.rawValue.toString()), nullptr);

    // The editor closed before the picker answered, taking its strip: the file still joins the task,
    // and its tile is there when the editor opens again.
    answer = {};
    WindowDriver::click(window->window(), attach);
    ASSERT_TRUE(waitUntil([&] { return bool(answer); }));
    dialog.close();
    stores->navigation().closeEditor(bank, true);
    ASSERT_TRUE(waitUntil([&] {
        return !stores->navigation().expandedTaskId() &&
               WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-editor")) == nullptr;
    }));
    const AttachmentDraft later =
        draft(QStringLiteral("letter.md"), "# Dear bank\n", QStringLiteral("text/markdown"));
    clock->advance(60'000);
    answer(QList<QUrl>{std::get<AttachmentDraft::File>(later.source).url});
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 4; }));
    EXPECT_EQ(rows().back().filename, QStringLiteral("letter.md"));
    window->window()->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return window->window()->isActive(); }));
    openEditor();
    ASSERT_NE(editorItem(QStringLiteral("attachment-tile-") + rows().back().id.rawValue.toString()), nullptr);
    screen(QStringLiteral("attachments-editor-picked-after-close"));
}

// A task's first file that cannot be read has no strip to show the refusal in: the window's alert says
// why, in the system's words.
TEST_F(AttachmentStripWindowTest, AFirstFileThatCannotBeReadIsToldInTheAlert) {
    static const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};
    const QString gone = dir.file(QStringLiteral("moved-away.pdf"));
    window->model().attachmentViews().setPickFiles([&](std::function<void(std::optional<QList<QUrl>>)> done) {
        done(QList<QUrl>{QUrl::fromLocalFile(gone)});
    });
    openEditor(plants);
    QQuickItem* attach = editorItem(QStringLiteral("editor-attach"));
    ASSERT_NE(attach, nullptr);
    WindowDriver::click(window->window(), attach);
    QObject* alert = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        alert = window->window()->findChild<QObject*>(QStringLiteral("errorAlert"));
        return alert && alert->property("opened").toBool();
    }));
    EXPECT_EQ(stores->actions().lastError().toStdString(),
              "moved-away.pdf: could not be read: No such file or directory");
    EXPECT_TRUE(stores->attachments()->attachments(AttachmentOwner::task(plants)).empty());
    screen(QStringLiteral("attachments-unreadable-alert"));
}

TEST_F(AttachmentStripWindowTest, TheProjectBandShowsItsAttachmentsWithTheAddControlAndTakesDrops) {
    published([&] {
        const AttachmentAttachResult result = stores->attachments()->service()->attach(
            {draft(QStringLiteral("plan.md"), "# Beds\n", QStringLiteral("text/markdown"))},
            AttachmentOwner::project(garden));
        ASSERT_TRUE(result.rejected.empty());
    });
    stores->navigation().select(SidebarItem::project(garden));
    settle(100);
    QQuickItem* toggle = inPage(QStringLiteral("project-details-toggle"));
    ASSERT_NE(toggle, nullptr);
    WindowDriver::click(window->window(), toggle);
    QQuickItem* band = inPage(QStringLiteral("project-details"));
    ASSERT_NE(band, nullptr);
    QQuickItem* strip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        strip = WindowDriver::find(band, QStringLiteral("attachment-strip"));
        return strip && strip->isVisible();
    }));
    QQuickItem* add = WindowDriver::find(strip, QStringLiteral("attachment-add"));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isVisible());
    screen(QStringLiteral("attachments-project-band"));

    // A file dropped on the band attaches to the project.
    AttachmentDropTarget* target = nullptr;
    for (AttachmentDropTarget* t : window->model().attachmentViews().dropTargets())
        if (t->owner() == AttachmentOwner::project(garden))
            target = t;
    ASSERT_NE(target, nullptr);
    clock->advance(60'000);
    const AttachmentDraft notes =
        draft(QStringLiteral("seeds.csv"), "kind,count\nbeans,12\n", QStringLiteral("text/csv"));
    EXPECT_TRUE(target->drop({std::get<AttachmentDraft::File>(notes.source).url}));
    const auto owned = [&] { return stores->attachments()->attachments(AttachmentOwner::project(garden)); };
    ASSERT_TRUE(waitUntil([&] { return owned().size() == 2; }));
    EXPECT_EQ(owned().back().filename, QStringLiteral("seeds.csv"));
    ASSERT_TRUE(waitUntil([&] {
        return WindowDriver::find(strip, QStringLiteral("attachment-tile-") +
                                             owned().back().id.rawValue.toString()) != nullptr;
    }));
    screen(QStringLiteral("attachments-project-band-after-drop"));
}

} // namespace
} // namespace vorlenk::test
