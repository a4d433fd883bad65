#pragma once

#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkUI/Design/Icons/SharedPictureItem.h"
#include "VorlenkUI/TaskRow/CompletionRingPicture.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The round check control at the leading edge of a task row, drawn from a ring appearance. The view
// animates `shown` (the arc's fraction) and `doneShown` (the done disc's opacity, 0 to 1); the item
// only draws them, as an image of its picture that rings looking alike share. A click inside the hit
// area (the circle, or the whole square for a ring larger than the density's own) emits clicked().
// Main thread only.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class CompletionRingItem : public vorlenk::SharedPictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CompletionRing)
    Q_PROPERTY(QString ringState READ ringState WRITE setRingState NOTIFY appearanceChanged)
    Q_PROPERTY(bool flagged READ flagged WRITE setFlagged NOTIFY appearanceChanged)
    Q_PROPERTY(bool someday READ someday WRITE setSomeday NOTIFY appearanceChanged)
    Q_PROPERTY(QString badge READ badge WRITE setBadge NOTIFY appearanceChanged)
    Q_PROPERTY(double shown READ shown WRITE setShown NOTIFY appearanceChanged)
    Q_PROPERTY(double doneShown READ doneShown WRITE setDoneShown NOTIFY appearanceChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY appearanceChanged)

public:
    explicit CompletionRingItem(QQuickItem* parent = nullptr);

    QString ringState() const { return toRaw(appearance_.state); }
    void setRingState(const QString& raw);
    bool flagged() const { return appearance_.isFlagged; }
    void setFlagged(bool flagged);
    bool someday() const { return appearance_.isSomeday; }
    void setSomeday(bool someday);
    // Empty for no badge.
    QString badge() const { return appearance_.badge ? toRaw(*appearance_.badge) : QString(); }
    void setBadge(const QString& raw);
    double shown() const { return shown_; }
    void setShown(double shown);
    double doneShown() const { return doneShown_; }
    void setDoneShown(double doneShown);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);

    const RingAppearance& appearance() const { return appearance_; }

    // What the item draws at its size and its window's pixel ratio.
    CompletionRingPicture picture() const;

    bool contains(const QPointF& point) const override;

signals:
    void appearanceChanged();
    void clicked();

protected:
    QImage lookImage() const override { return picture().image(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void changed();

    RingAppearance appearance_{};
    double shown_ = 0;
    double doneShown_ = 0;
    QColor ink_{Qt::black};
};

} // namespace vorlenk
