#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The Trash view's sidebar column: a header with the view's title, how many items the Trash holds and
// how long they stay, then the six time bands, each with its symbol and the number of items trashed in
// it, the shown band selected. Choosing a band shows it (which clears the row selection); one band is
// always chosen. Every trashed task counts by itself, also a subtask the page folds into its parent's
// row. Main thread only.
class TrashSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QObject* rows READ rowsObject CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString glyph READ glyph CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString retentionText READ retentionText NOTIFY changed)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY changed)
    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)

public:
    TrashSidebarModel(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
                      QObject* parent = nullptr);

    KeyedRows& rows() { return rows_; }
    QObject* rowsObject() { return &rows_; }
    QString title() const;
    QString glyph() const { return QStringLiteral("symbol:trash"); }
    QString countText() const { return countText(store_.trashCount()); }
    // "1 item", else "<n> items" (0 included).
    static QString countText(qint64 count);
    QString retentionText() const;
    // 24 points in compact density, 26 in normal.
    double rowHeight() const;

    // Shows the band of that line (the band's raw value); an unknown one changes nothing.
    Q_INVOKABLE void choose(const QString& lineId);
    // Up (negative) or down (positive) by one band, not past either end.
    Q_INVOKABLE void move(int direction);

    void refresh();

    ColumnFocus* columnFocus() { return &focus_; }

signals:
    void changed();

private:
    WorkspaceStore& store_;
    NavigationSelection& selection_;
    KeyedRows rows_;
    ColumnFocus focus_;
};

} // namespace vorlenk
