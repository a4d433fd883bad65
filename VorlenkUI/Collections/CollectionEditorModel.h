#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkUI/Collections/CompactOption.h"
#include "VorlenkUI/Commands/CollectionEditorCommitting.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The state of one collection being created or edited: the name as typed, the icon, the match logic and
// the rule rows, with every row edit. It keeps the stored collection as it was opened, so a save sends
// only what changed: the stored rules text is rewritten only when the rules were edited, and a
// collection whose rules cannot be read opens read-only, with no rows, and never yields a change. It
// never writes data itself. Setters notify only on change. Main thread only.
class CollectionEditorModel : public QObject, public CollectionEditorCommitting {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its sheet")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The icon identifier; the empty text stands for none.
    Q_PROPERTY(QString icon READ iconText WRITE setIconText NOTIFY iconChanged)
    // "all" or "any".
    Q_PROPERTY(QString logic READ logicText WRITE setLogicText NOTIFY logicChanged)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY nameChanged)
    Q_PROPERTY(bool isReadOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)

public:
    // One editable rule. The id is made with the row (also for rows loaded from storage), never stored,
    // and names the row in edits, lists and animations. Equal when id, field, operator and value are.
    struct Row {
        QUuid id;
        FilterRule rule;

        bool operator==(const Row& other) const {
            return id == other.id && rule.field == other.rule.field && rule.op == other.rule.op &&
                   rule.value == other.rule.value;
        }
    };

    // A new collection, or an edit target whose collection is gone, starts with no name, the folder
    // icon, all, and no rules.
    CollectionEditorModel(CollectionEditorTarget target, const std::optional<TaskCollection>& original,
                          DayDate today, QObject* parent = nullptr);

    CollectionEditorTarget target() const override { return target_; }
    bool isNew() const { return target_.isNew(); }
    const QString& name() const { return name_; }
    void setName(const QString& name);
    const std::optional<QString>& icon() const { return icon_; }
    void setIcon(std::optional<QString> icon);
    QString iconText() const { return icon_.value_or(QString()); }
    void setIconText(const QString& icon) { setIcon(icon.isEmpty() ? std::nullopt : std::optional(icon)); }
    CollectionMatchLogic logic() const { return logic_; }
    void setLogic(CollectionMatchLogic logic);
    QString logicText() const { return toRaw(logic_); }
    void setLogicText(const QString& logic);
    const std::vector<Row>& rows() const { return rows_; }
    // Written whole by the reduced editor; notifies only when the rows differ.
    void setRows(std::vector<Row> rows);
    int rowCount() const { return int(rows_.size()); }
    bool isReadOnly() const { return readOnly_; }
    const std::optional<TaskCollection>& original() const { return original_; }
    const std::vector<FilterRule>& originalRules() const { return originalRules_; }
    const DayDate& today() const { return today_; }

    // Not read-only, and the name holds more than blanks.
    bool canCommit() const;
    // The rules of the rows, in order.
    std::vector<FilterRule> rules() const;
    // A date value with an empty text becomes today's; a range with both ends empty gets today at both.
    FilterValue seededWithToday(FilterValue value) const;

    // The row edits: nothing on a read-only model or for an id no row has. A different field starts the
    // row afresh with that field's first operator and value; a different operator resets the value;
    // choosing the current field or operator changes nothing.
    void setField(FilterField field, const QUuid& row);
    void setOperator(FilterOperator op, const QUuid& row);
    void setValue(FilterValue value, const QUuid& row);
    void applyCompact(const CompactOption& option, const QUuid& row);
    // A new row of any of no tags, after the row (appended without one, or for an id no row has).
    // Adding, removing and moving do not ask whether the model is read-only: commit never saves one.
    QUuid addRow(const std::optional<QUuid>& after = std::nullopt);
    void removeRow(const QUuid& row);
    // Moves the rows at the offsets, as one block in their order, to the destination (0…count).
    void moveRows(const QList<qsizetype>& offsets, qsizetype destination);
    // The reduced editor's delete: the rows at the offsets, their ids taken before any goes.
    void deleteRows(const QList<qsizetype>& offsets);

    // The one mutation the edit amounts to: a new collection, or an update of only what changed; none
    // when read-only, when the trimmed name is empty, or when nothing changed.
    std::optional<Mutation> commit(const QDateTime& now) override;

signals:
    void nameChanged();
    void iconChanged();
    void logicChanged();
    void rowsChanged();

private:
    Row* row(const QUuid& id);
    void changeRow(const QUuid& id, const std::function<void(Row&)>& change);

    CollectionEditorTarget target_;
    QString name_;
    std::optional<QString> icon_;
    CollectionMatchLogic logic_ = CollectionMatchLogic::all;
    std::vector<Row> rows_;
    bool readOnly_ = false;
    std::optional<TaskCollection> original_;
    std::vector<FilterRule> originalRules_;
    DayDate today_;
};

} // namespace vorlenk
