#pragma once

#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A zero-size item placed behind the inline editor: through it the rows-below shift learns where the
// editor sits in its list, the collapsed row's height, whether the editor is closing, the editor's size
// and the reveal's style; and it hears when the editor comes on screen (which holds the shift unless the
// editor is closing, starts a pending tiling wait and attaches the reveal) and leaves it (which detaches
// the reveal only when it is anchored here), and when the editor's parent is resized. The anchor holds
// its shift; the shift holds the anchor weakly. Draws nothing. Main thread only.
class RowsBelowAnchor : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* shift READ shiftObject WRITE setShiftObject NOTIFY changed)
    Q_PROPERTY(double collapsedHeight MEMBER collapsedHeight_ WRITE setCollapsedHeight NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER closing_ WRITE setClosing NOTIFY changed)
    Q_PROPERTY(QSizeF contentSize MEMBER contentSize_ WRITE setContentSize NOTIFY changed)
    Q_PROPERTY(double inset MEMBER inset_ WRITE setInset NOTIFY changed)
    Q_PROPERTY(QSizeF titleOrigin MEMBER titleOrigin_ WRITE setTitleOrigin NOTIFY changed)
    Q_PROPERTY(QSizeF cardOutset MEMBER cardOutset_ WRITE setCardOutset NOTIFY changed)
    Q_PROPERTY(bool lifts MEMBER lifts_ WRITE setLifts NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER dark_ WRITE setDark NOTIFY changed)

public:
    explicit RowsBelowAnchor(QQuickItem* parent = nullptr);
    ~RowsBelowAnchor() override;

    RowsBelowShift* shift() const { return shift_; }
    QObject* shiftObject() const { return shift_; }
    void setShiftObject(QObject* shift);
    void setCollapsedHeight(double height);
    void setClosing(bool closing);
    void setContentSize(const QSizeF& size);
    void setInset(double inset);
    void setTitleOrigin(const QSizeF& origin);
    void setCardOutset(const QSizeF& outset);
    void setLifts(bool lifts);
    void setDark(bool dark);

    // The list the anchor sits in: the nearest item above it that carries one as "rowsTable".
    RowsBelowTable* findTable() const;

signals:
    void changed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Hands the anchor's values to the shift and its reveal.
    void report();
    void enteredWindow();
    void leftWindow();
    void watchParent();

    QPointer<RowsBelowShift> shift_;
    double collapsedHeight_ = 0;
    bool closing_ = false;
    QSizeF contentSize_{0, 0};
    double inset_ = 0;
    QSizeF titleOrigin_{0, 0};
    QSizeF cardOutset_{0, 0};
    bool lifts_ = false;
    bool dark_ = false;
    QMetaObject::Connection parentWidth_;
    QMetaObject::Connection parentHeight_;
};

} // namespace vorlenk
