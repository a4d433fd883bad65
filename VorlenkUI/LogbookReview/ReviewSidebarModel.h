#pragma once

#include "VorlenkUI/LogbookReview/ReviewStore.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The Review page's sidebar column: the review queue as tinted blocks of a group header and its
// projects, the note that only upcoming projects are left, the empty state, and the switch that adds
// upcoming projects. Every line carries what its view draws: title, progress, relative review date,
// block corners and tint, selection. Choosing a project selects it on the Review page; up and down step
// through the queue without wrapping. While the page is on screen, a selection that left the queue gives
// way to the first project. Off screen it reads the queue again only once the Review is shown. Main thread
// only.
class ReviewSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(bool upToDateShown READ upToDateShown NOTIFY changed)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)
    Q_PROPERTY(bool showsUpcoming READ showsUpcoming NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString upToDateTitle READ upToDateTitle CONSTANT)
    Q_PROPERTY(QString upToDateHint READ upToDateHint CONSTANT)
    Q_PROPERTY(QString showUpcomingLabel READ showUpcomingLabel CONSTANT)
    Q_PROPERTY(QString markReviewedLabel READ markReviewedLabel CONSTANT)

    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)
public:
    ColumnFocus* columnFocus() const { return focus_; }

    explicit ReviewSidebarModel(ReviewStore& review, QObject* parent = nullptr);

    KeyedRows& rows() { return rows_; }
    QObject* rowsObject() { return &rows_; }
    bool upToDateShown() const { return upToDateShown_; }
    bool emptyShown() const { return emptyShown_; }
    bool showsUpcoming() const { return review_.showsUpcoming(); }
    QString accessibleName() const;
    QString upToDateTitle() const;
    QString upToDateHint() const;
    QString showUpcomingLabel() const;
    QString markReviewedLabel() const;

    // A project line selects its project; a header takes no selection.
    Q_INVOKABLE void choose(const QString& lineId);
    // Up (negative) or down (positive) by one project.
    Q_INVOKABLE void move(int direction);
    Q_INVOKABLE void setShowsUpcoming(bool shows);
    // The line's context menu: selects its project, then marks it reviewed and moves on.
    Q_INVOKABLE void markReviewed(const QString& lineId);

    // Reads the queue afresh.
    void refresh();

signals:
    void changed();

private:
    ColumnFocus* focus_ = nullptr;
    bool isShowing() const;

    ReviewStore& review_;
    KeyedRows rows_;
    bool upToDateShown_ = false;
    bool emptyShown_ = false;
    bool showsUpcoming_ = false;
    std::optional<QStringList> projectIds_;
    bool refreshing_ = false;
    // The queue changed while the Review was off screen.
    bool stale_ = false;
};

} // namespace vorlenk
