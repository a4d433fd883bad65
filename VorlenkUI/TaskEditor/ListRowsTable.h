#pragma once

#include "VorlenkUI/Navigation/Motion/RowsBelowTable.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A task list's ListView as the rows-below shift reads it: the rows' places are their views' places in
// the list's content (a row without a view is placed after the nearest view above it, at that view's
// height), the visible rectangle is the content's scrolled window, and the drawn-below band is the list's
// display margin below its end, where it keeps drawing rows that an opening editor pulls into sight.
// Main thread only.
class ListRowsTable : public vorlenk::RowsBelowTable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged FINAL)

public:
    using RowsBelowTable::RowsBelowTable;

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);

    int rowCount() const override;
    QRectF rowRect(int row) const override;
    QRectF visibleRect() const override;
    std::pair<int, int> rowsIn(double top, double bottom) const override;
    std::optional<int> rowOf(const QObject* view) const override;
    std::optional<QString> rowKey(int row) const override;
    std::optional<double> rowViewY(int row) const override;
    void scrollTo(double y) override;

signals:
    void viewChanged();

protected:
    void drawnBelowDidChange() override;

private:
    QQuickItem* itemAt(int row) const;
    int indexAt(double x, double y) const;

    QPointer<QQuickItem> view_;
    // The view's methods and properties this reads, looked up once: the shift reads rows many times a
    // frame, and a lookup by name costs more than the read.
    QMetaMethod itemAtIndex_;
    QMetaMethod indexAt_;
    QMetaProperty count_;
    QMetaProperty contentX_;
    QMetaProperty contentY_;
    QMetaProperty contentItem_;
    QMetaProperty displayMarginEnd_;
};

} // namespace vorlenk
