#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Collections/CollectionEditorModel.h"
#include "VorlenkUI/Model/KeyedListModel.h"

#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

// The rule rows of an open collection editor as its view lists them: one line per row of the editor
// model, in order, keeping its identity across edits (inserts, removes and moves, never a reset), with
// everything its pickers and value editor show and the summary line of the reduced editor. Every choice
// goes back to the editor model, addressed by the row's id; nothing is changed here. Main thread only.
class CollectionRuleRows : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its sheet")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The field picker's titles, in menu order; the unit picker's; the keyword picker's.
    Q_PROPERTY(QStringList fieldTitles READ fieldTitles CONSTANT)
    Q_PROPERTY(QStringList unitTitles READ unitTitles CONSTANT)
    Q_PROPERTY(QStringList keywordTitles READ keywordTitles CONSTANT)
    // The spoken names of the row's parts: rule, field, condition, operator, removeRule, addRule, value,
    // date, amount, unit, percent, tags, and the word "and" between the ends of a range.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    enum Role {
        rowIdRole = Qt::UserRole + 1,
        alternateRole,
        fieldIndexRole,
        compactRole,
        conditionTitlesRole,
        conditionIndexRole,
        valueKindRole,
        tagsSummaryRole,
        tagItemsRole,
        idTitlesRole,
        idIndexRole,
        amountRole,
        unitIndexRole,
        dateTextRole,
        fromTextRole,
        toTextRole,
        keywordIndexRole,
        percentRole,
        summaryRole,
    };

    CollectionRuleRows(CollectionEditorModel& model, const WorkspaceStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(shown_.size()); }
    // The role of the line at the position, for tests and the view alike.
    QVariant value(int row, Role role) const { return data(index(row), role); }

    static QStringList fieldTitles();
    static QStringList unitTitles();
    static QStringList keywordTitles();
    static QVariantMap texts();

    // The field picker's choice, by its position in the menu.
    Q_INVOKABLE void chooseField(const QString& rowId, int index);
    // The operator picker's choice, or the condition picker's for a compact field, by position.
    Q_INVOKABLE void chooseCondition(const QString& rowId, int index);
    Q_INVOKABLE void toggleTag(const QString& rowId, const QString& tagId, bool on);
    // The project or area picker's choice, by position.
    Q_INVOKABLE void chooseId(const QString& rowId, int index);
    // Typed text committed: a whole number in the user's locale; other text leaves the rule as it is.
    Q_INVOKABLE void commitAmount(const QString& rowId, const QString& text);
    Q_INVOKABLE void chooseUnit(const QString& rowId, int index);
    // A day typed as "YYYY-MM-DD"; other text leaves the rule as it is.
    Q_INVOKABLE void commitDate(const QString& rowId, const QString& text);
    Q_INVOKABLE void commitRangeEnd(const QString& rowId, bool from, const QString& text);
    Q_INVOKABLE void chooseKeyword(const QString& rowId, int index);
    Q_INVOKABLE void commitPercent(const QString& rowId, const QString& text);
    Q_INVOKABLE void removeRow(const QString& rowId);
    Q_INVOKABLE void addRowAfter(const QString& rowId);
    // The reduced editor's moves and deletes, by position.
    Q_INVOKABLE void moveRow(int from, int to);
    Q_INVOKABLE void deleteRow(int row);

signals:
    void countChanged();

private:
    void sync();
    const CollectionEditorModel::Row* find(const QString& rowId) const;

    CollectionEditorModel& model_;
    const WorkspaceStore& store_;
    std::vector<CollectionEditorModel::Row> shown_;
};

} // namespace vorlenk
