#pragma once

#include "VorlenkUI/ListChrome/AreaDetailsHeader.h"
#include "VorlenkUI/ListChrome/FiltersToolbarModel.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Shell/Pages/PageValues.h"
#include "VorlenkUI/Shell/Title/WindowTitleRoute.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class WorkspaceActions;

// One built page of the window's deck: its title and rows (a list page's as its task list), and whether
// it is the page on screen. A hidden
// page keeps what it showed last and catches up with the workspace when it is shown again, so work on
// screen never re-renders the pages behind it. Main thread only.
class KeptPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the deck")
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QStringList rows READ rows NOTIFY contentChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    // The task list's own identifier where the page names it ("tag-task-list" on the Tags page); empty
    // elsewhere.
    Q_PROPERTY(QString listIdentifier READ listIdentifier CONSTANT)
    // The deck's display values the page's root reads; null until the page joins a deck.
    Q_PROPERTY(vorlenk::PageValues* values READ values NOTIFY valuesChanged)
    // The task list of a list page; none for the other views.
    Q_PROPERTY(vorlenk::TaskListViewModel* list READ list CONSTANT)
    // A list page's filter bar and area details panel; none for the other views.
    Q_PROPERTY(vorlenk::FiltersToolbarModel* filterBar READ filterBar CONSTANT)
    Q_PROPERTY(vorlenk::AreaDetailsHeader* areaDetails READ areaDetails CONSTANT)
    // Whether the filter bar shows: not on the Review, Collections and Tags pages while nothing is chosen.
    Q_PROPERTY(bool showsFilterBar READ showsFilterBar NOTIFY showsFilterBarChanged)

public:
    KeptPage(ViewPage page, WorkspaceActions& actions, QObject* parent = nullptr);
    // A page whose title goes to the window's page titles.
    KeptPage(ViewPage page, WorkspaceActions& actions, PageTitles* titles, QObject* parent = nullptr);

    const ViewPage& page() const { return page_; }
    const QString& title() const { return title_; }
    // What the page puts in the window's title bar: its list's title and glyph, a project's ring and
    // rename, a tag's colour; the other views their own title and symbol.
    const WindowTitle& windowTitle() const { return windowTitle_; }
    // The titles of the rows a list page shows, read from its list when asked; none on other pages.
    QStringList rows() const;
    bool shown() const { return shown_; }
    TaskListViewModel* list() const { return list_; }
    FiltersToolbarModel* filterBar() const { return filterBar_; }
    bool showsFilterBar() const { return showsFilterBar_; }
    AreaDetailsHeader* areaDetails() const { return areaDetails_; }
    // For finding the page in the view: "page-" and the page's description.
    QString identifier() const { return QStringLiteral("page-") + page_.description(); }
    QString listIdentifier() const;

    PageValues* values() const { return values_; }
    // The deck that holds the page gives it its display values.
    void setValues(PageValues* values);
    void setShown(bool shown);
    // Reads the page afresh; a hidden page ignores workspace changes until it is shown.
    void workspaceChanged();

signals:
    void contentChanged();
    void shownChanged();
    void showsFilterBarChanged();
    void valuesChanged();

private:
    QPointer<PageValues> values_;
    void refresh();
    // The page's title, rows and bars from its list as it stands; refresh() builds the list first.
    void describe();
    void followFilterBar();
    WindowTitle makeWindowTitle() const;
    // The Review page shows a project that exists: it is then titled with the project's name.
    bool showsReviewProject() const;

    ViewPage page_;
    WorkspaceActions& actions_;
    QString title_;
    WindowTitle windowTitle_;
    WindowTitleRoute route_;
    bool shown_ = false;
    bool stale_ = false;
    TaskListViewModel* list_ = nullptr;
    FiltersToolbarModel* filterBar_ = nullptr;
    bool showsFilterBar_ = false;
    AreaDetailsHeader* areaDetails_ = nullptr;
};

} // namespace vorlenk
