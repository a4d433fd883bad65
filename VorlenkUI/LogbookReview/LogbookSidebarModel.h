#pragma once

#include "VorlenkUI/LogbookReview/LogbookStore.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The Logbook page's sidebar column: the seven periods, each with its symbol and the number of logged
// items it shows, the chosen one selected. Choosing a period narrows the page and drops from the row
// selection what the period no longer shows. Main thread only.
class LogbookSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY changed)

    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)
public:
    ColumnFocus* columnFocus() const { return focus_; }

    explicit LogbookSidebarModel(LogbookStore& logbook, QObject* parent = nullptr);

    KeyedRows& rows() { return rows_; }
    QObject* rowsObject() { return &rows_; }
    QString accessibleName() const;
    // 24 points in compact density, 26 in normal.
    double rowHeight() const;

    // Chooses the period of that line ("logbook-filter-" less its prefix: the period's raw value).
    Q_INVOKABLE void choose(const QString& lineId);
    // Up (negative) or down (positive) by one period, not past either end.
    Q_INVOKABLE void move(int direction);

    void refresh();

signals:
    void changed();

private:
    ColumnFocus* focus_ = nullptr;
    LogbookStore& logbook_;
    KeyedRows rows_;
    // Counting the logbook walks the workspace: behind another view the sidebar catches up once shown.
    ShownViewFollower follower_;
};

} // namespace vorlenk
