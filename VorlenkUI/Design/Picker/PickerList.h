#pragma once

#include "VorlenkUI/Design/Picker/PickerListEntry.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

// The keyboard-driven list of choices inside a picker surface: a filter field once there are 9 or more
// entries, arrow keys that move a highlight (wrapping at both ends), Return that picks, Escape that asks
// to close. It never changes the selection and never closes itself: it reports `picked` and
// `closeRequested` to its host. The rows are the entries the current query keeps. Main thread only.
class PickerList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its picker")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int highlighted READ highlightedIndex NOTIFY highlightedChanged)
    Q_PROPERTY(bool showsFilter READ showsFilter CONSTANT)
    Q_PROPERTY(QString filterPlaceholder READ filterPlaceholder CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY queryChanged)

public:
    enum Role {
        TitleRole = Qt::DisplayRole,
        ValueRole = Qt::UserRole + 1,
        IndentRole,
        DotRole,
        HasDotRole,
        SeparatorAboveRole,
        IsSelectedRole,
        // 0 clear, 1 hover fill, 2 highlight fill.
        FillRole,
        LeadingInsetRole,
        SecondaryRole,
        SymbolRole,
        IsHeadingRole,
    };

    // Filter field from this many entries on; fewer are driven by the list's own keys.
    static constexpr int filterThreshold = 9;
    static constexpr double maxListHeight = 420;

    PickerList(QString label, std::vector<PickerListEntry> entries, QVariant selection, double width,
               QObject* parent = nullptr);

    const QString& label() const { return label_; }
    double width() const { return width_; }
    bool showsFilter() const { return int(entries_.size()) >= filterThreshold; }
    // The filter field's placeholder.
    static QString filterPlaceholder();

    const QString& query() const { return query_; }
    // A changed query highlights the first entry it keeps, or nothing when it keeps none.
    void setQuery(const QString& query);

    // The entries the query keeps, in order: all as they are for a query of blanks, else those whose
    // title contains the query ignoring case and diacritics, flattened (no indent, no group starts, no
    // headings).
    std::vector<PickerListEntry> filtered() const;

    std::optional<int> highlighted() const { return highlighted_; }
    int highlightedIndex() const { return highlighted_.value_or(-1); }
    const std::optional<QVariant>& hovered() const { return hovered_; }
    // The row of the selection among the shown entries, -1 when it is not shown (the view centres it).
    int selectedRow() const;

    // Moves the highlight by `step` (−1 up, +1 down), from the highlight, else from the selection, else
    // from outside the list (down reaches the first entry, up the last).
    Q_INVOKABLE void move(int step);
    // Picks the highlighted entry, else the only entry shown, else nothing.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void close();
    // Handles a key the way the list or its filter field does: up, down and Return; true when handled.
    Q_INVOKABLE bool handleKey(int key);
    Q_INVOKABLE void hoverEnter(int row);
    // Clears the hover only when it still names this row's value, so crossing from one row straight to
    // the next keeps the second hovered whatever order the events come in.
    Q_INVOKABLE void hoverLeave(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void queryChanged();
    void highlightedChanged();
    void picked(const QVariant& value);
    void closeRequested();

private:
    std::optional<int> rowOf(const std::optional<QVariant>& value) const;
    bool isChoice(int row) const;
    void setHighlighted(std::optional<int> row);
    void refreshRows(int first, int last);

    QString label_;
    std::vector<PickerListEntry> entries_;
    QVariant selection_;
    double width_;
    QString query_;
    std::vector<PickerListEntry> shown_;
    std::optional<int> highlighted_;
    std::optional<QVariant> hovered_;
};

} // namespace vorlenk
