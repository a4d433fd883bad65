#pragma once

#include "VorlenkUI/LogbookReview/ReviewStore.h"
#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The bar above the Review page's project: when the project was last reviewed, the previous and next
// project buttons (off past either end of the queue) and Mark as Reviewed, on the tint of the project's
// group. Drawn only while the selected project is in the queue; otherwise the page shows that there is
// nothing to review, unless the queue itself is empty: its sidebar then says all is up to date, and one
// empty state is enough. Main thread only.
class ReviewBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool contentEmptyShown READ contentEmptyShown NOTIFY changed)
    Q_PROPERTY(QString lastReviewedText READ lastReviewedText NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool canSelectPrevious READ canSelectPrevious NOTIFY changed)
    Q_PROPERTY(bool canSelectNext READ canSelectNext NOTIFY changed)
    Q_PROPERTY(QString previousLabel READ previousLabel CONSTANT)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT)
    Q_PROPERTY(QString markReviewedLabel READ markReviewedLabel CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)

public:
    explicit ReviewBarModel(ReviewStore& review, QObject* parent = nullptr);

    bool shown() const { return shown_; }
    // The content column's "Nothing to Review": no project of the queue shown, while the queue has some.
    bool contentEmptyShown() const { return contentEmptyShown_; }
    const QString& lastReviewedText() const { return lastReviewedText_; }
    // The group's tint at 14 %; clear when the project has no line in the queue.
    const QColor& tint() const { return tint_; }
    bool canSelectPrevious() const { return canSelectPrevious_; }
    bool canSelectNext() const { return canSelectNext_; }
    QString previousLabel() const;
    QString nextLabel() const;
    QString markReviewedLabel() const;
    QString emptyTitle() const;
    QString emptyHint() const;

    Q_INVOKABLE void selectPrevious() { review_.step(-1); }
    Q_INVOKABLE void selectNext() { review_.step(1); }
    Q_INVOKABLE void markReviewed() { review_.markReviewed(); }

    void refresh();

signals:
    void changed();

private:
    ReviewStore& review_;
    ShownViewFollower follower_;
    bool shown_ = false;
    bool contentEmptyShown_ = false;
    QString lastReviewedText_;
    QColor tint_ = Qt::transparent;
    bool canSelectPrevious_ = false;
    bool canSelectNext_ = false;
};

} // namespace vorlenk
