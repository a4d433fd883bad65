/*
 * Answers the rows-below shift's questions about rows and scrolling by reflection on the list
 * view, through method and property handles that setView looks up. Row and visible rectangles
 * share the coordinates of the list's content, so rowsIn can compare them with its bounds
 * directly. Without a view the queries give empty results and the writes do nothing.
 */
#include "VorlenkUI/TaskEditor/ListRowsTable.h"

namespace vorlenk {

void ListRowsTable::setView(QQuickItem* view) {
    if (view_ == view)
        return;
    view_ = view;
    const QMetaObject* type = view ? view->metaObject() : nullptr;
    // A name the type lacks has index -1 and yields an invalid handle, whose invoke fails and
    // leaves the caller's default result in place. Signatures are matched as text, so they need
    // Qt's normalized form, without spaces.
    const auto method = [&](const char* signature) {
        return type ? type->method(type->indexOfMethod(signature)) : QMetaMethod();
    };
    const auto property = [&](const char* name) {
        return type ? type->property(type->indexOfProperty(name)) : QMetaProperty();
    };
    itemAtIndex_ = method("itemAtIndex(int)");
    indexAt_ = method("indexAt(qreal,qreal)");
    count_ = property("count");
    contentX_ = property("contentX");
    contentY_ = property("contentY");
    contentItem_ = property("contentItem");
    displayMarginEnd_ = property("displayMarginEnd");
    emit viewChanged();
}

QQuickItem* ListRowsTable::itemAt(int row) const {
    QQuickItem* item = nullptr;
    if (view_ && row >= 0)
        itemAtIndex_.invoke(view_, Qt::DirectConnection, Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

int ListRowsTable::indexAt(double x, double y) const {
    int index = -1;
    if (view_)
        indexAt_.invoke(view_, Qt::DirectConnection, Q_RETURN_ARG(int, index), Q_ARG(qreal, x),
                        Q_ARG(qreal, y));
    return index;
}

int ListRowsTable::rowCount() const {
    return view_ ? count_.read(view_).toInt() : 0;
}

// The estimate looks back at most 200 rows: with row 10's view at y 400 and 40 tall, row 13 is
// placed at 400 + 40 * 3 = 520. If none is found the rectangle is empty.
QRectF ListRowsTable::rowRect(int row) const {
    if (QQuickItem* item = itemAt(row))
        return {item->x(), item->y(), item->width(), item->height()};
    // No view: after the nearest view above, rows as tall as it.
    for (int above = row - 1; above >= 0 && above >= row - 200; --above) {
        if (QQuickItem* item = itemAt(above))
            return {item->x(), item->y() + item->height() * (row - above), item->width(), item->height()};
    }
    return {};
}

QRectF ListRowsTable::visibleRect() const {
    if (!view_)
        return {};
    return {contentX_.read(view_).toDouble(), contentY_.read(view_).toDouble(), view_->width(),
            view_->height()};
}

std::pair<int, int> ListRowsTable::rowsIn(double top, double bottom) const {
    const int count = rowCount();
    if (count == 0 || bottom <= top)
        return {0, 0};
    int first = indexAt(view_->width() / 2, top);
    // No row lies at that point, as above the first row or in a gap, so the search walks down from
    // row 0. A row that merely touches the band's top edge is passed over.
    if (first < 0) {
        first = 0;
        while (first < count && rowRect(first).bottom() <= top)
            ++first;
    }
    int last = first;
    while (last < count && rowRect(last).top() < bottom)
        ++last;
    // The second number is a count: first 4 and a stop at 7 give {4, 3}.
    return {first, last - first};
}

std::optional<int> ListRowsTable::rowOf(const QObject* view) const {
    if (!view_)
        return std::nullopt;
    const auto* content = contentItem_.read(view_).value<QQuickItem*>();
    const auto* item = qobject_cast<const QQuickItem*>(view);
    // Climbs from any nested item to the row's own view, the direct child of the content; an item
    // outside the list runs out of parents and gives none.
    while (item && item->parentItem() != content)
        item = item->parentItem();
    if (!item)
        return std::nullopt;
    // The probe point sits just inside the row's corner. Half the height caps it, so a row 1 tall
    // is probed at 0.5 and not at its neighbour's edge.
    const int index = indexAt(item->x() + 1, item->y() + std::min(1.0, item->height() / 2));
    return index < 0 ? std::nullopt : std::optional(index);
}

std::optional<QString> ListRowsTable::rowKey(int row) const {
    QQuickItem* item = itemAt(row);
    if (!item)
        return std::nullopt;
    // A row view without this property gives an empty key, not none.
    return item->property("rowId").toString();
}

// Unlike rowRect, never estimates: a row without a view has no answer.
std::optional<double> ListRowsTable::rowViewY(int row) const {
    QQuickItem* item = itemAt(row);
    return item ? std::optional(item->y()) : std::nullopt;
}

void ListRowsTable::scrollTo(double y) {
    if (view_)
        contentY_.write(view_, y);
}

void ListRowsTable::drawnBelowDidChange() {
    if (view_)
        displayMarginEnd_.write(view_, drawnBelow());
}

} // namespace vorlenk

#include "moc_ListRowsTable.cpp"
