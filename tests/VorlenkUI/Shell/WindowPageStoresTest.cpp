#include "VorlenkUI/Shell/Pages/WindowPageStores.h"

#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

// The Vim keys over the window's Review and Logbook stores. The queue holds Garden and Kitchen, both never
// reviewed; the Logbook two logged tasks of today, post (09:00) above mail (08:00).
class WindowPageStoresTest : public ShellFixture {
public:
    static inline const QString post{"task:6b0f4c1e-0000-4000-8000-000000000040"};
    static inline const QString mail{"task:6b0f4c1e-0000-4000-8000-000000000041"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (const auto& [id, hour] : {std::pair{post, 9}, std::pair{mail, 8}}) {
                TaskItem done = task(id.mid(5).toUtf8().constData());
                done.isAnytime = true;
                done.isCompleted = true, done.completion = 1, done.isLogged = true;
                done.completedAt = at(2024, 6, 1, hour);
                put(done);
            }
        });
        // Each row is its own commit: wait for both.
        ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() == 2; }));
    }

    void key(VimAction::Kind kind, WindowPageStores& pages) {
        stores->actions().keyboard().performVimAction(VimAction::plain(kind), pages);
    }
};

TEST_F(WindowPageStoresTest, TheKeysAnswerFromTheReviewAndLogbookStores) {
    WindowPageStores pages(*stores);
    EXPECT_EQ(pages.reviewProjectIds(), (QList<ID<Project>>{garden, kitchen}));
    EXPECT_EQ(pages.logbookRowIds(), (QList<QString>{post, mail}));

    using K = VimAction::Kind;
    // The sidebar column of the Review page steps through the queue.
    stores->navigation().show(AppView::review);
    stores->navigation().setFocusedColumn(KeyboardColumn::sidebar);
    const struct {
        K kind;
        std::optional<ID<Project>> selected;
    } review[] = {{K::selectNext, garden},
                  {K::selectNext, kitchen},
                  {K::selectNext, kitchen},
                  {K::selectPrevious, garden},
                  {K::selectLast, kitchen}};
    for (const auto& r : review) {
        key(r.kind, pages);
        EXPECT_EQ(pages.reviewSelectedProjectId(), r.selected);
        EXPECT_EQ(stores->review().selectedProjectId(), r.selected);
    }

    // The Logbook's content column steps through its rows; Delete asks the page.
    stores->navigation().show(AppView::logbook);
    stores->navigation().setFocusedColumn(KeyboardColumn::content);
    const struct {
        K kind;
        QSet<QString> selected;
    } logbook[] = {{K::selectNext, {post}}, {K::selectNext, {mail}}, {K::selectPrevious, {post}}};
    for (const auto& l : logbook) {
        key(l.kind, pages);
        EXPECT_EQ(stores->logbook().selectedRowIds(), l.selected);
        EXPECT_EQ(pages.logbookSelectedRowIds(), l.selected);
    }
    // The page consumes the request; here no page is built, so it stays raised.
    key(K::remove, pages);
    EXPECT_TRUE(stores->logbook().deleteRequested());

    // The sidebar column steps through the periods and drops rows the new one does not show.
    stores->navigation().setFocusedColumn(KeyboardColumn::sidebar);
    key(K::selectNext, pages);
    EXPECT_EQ(stores->navigation().logbookDateFilter(), LogbookDateFilter::thisWeek);
    EXPECT_EQ(stores->logbook().selectedRowIds(), QSet<QString>{post});
    key(K::selectLast, pages);
    EXPECT_EQ(stores->navigation().logbookDateFilter(), LogbookDateFilter::older);
    EXPECT_TRUE(stores->logbook().selectedRowIds().isEmpty());
}

} // namespace
} // namespace vorlenk::test
