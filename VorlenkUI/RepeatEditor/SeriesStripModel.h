#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStrip.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class EditingCommands;
class SeriesCommands;

// The strip of a repeating series around one of its tasks: a chip per entry of the read model's strip,
// in its order (the latest completed occurrences, the one looked at, the next slots: open, projected or
// skipped). A completed or open chip opens that occurrence in the editor; a projected chip offers Skip
// and a skipped one Restore, acting on the entry's slot. A task in no running series shows nothing.
// Holds no state of its own: every read asks the store again, and a published change is announced.
// Main thread only.
class SeriesStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString skipTitle READ skipTitle CONSTANT)
    Q_PROPERTY(QString restoreTitle READ restoreTitle CONSTANT)

public:
    SeriesStripModel(CommandContext& context, EditingCommands& editing, SeriesCommands& series,
                     ID<TaskItem> taskId, QObject* parent = nullptr);

    std::optional<SeriesStrip> strip() const;
    bool isEmpty() const { return !strip().has_value() || strip()->entries.empty(); }
    // One per entry: id, kind ("done", "current", "open", "projected", "skipped"), text, accessibleName,
    // interactive ("open" for the editor, "menu" for Skip or Restore, "" for none).
    QVariantList chips() const;
    // 10 in the compact row density, else 11.
    double fontSize() const;
    static QString accessibleName();
    static QString skipTitle();
    static QString restoreTitle();
    // The chip's day as the strip writes it: weekday, day and month.
    QString dayText(const DayDate& day) const;

    // A chip by its entry id: opens its occurrence, or skips or restores its slot.
    Q_INVOKABLE void activate(const QString& entryId);

signals:
    void changed();

private:
    CommandContext& context_;
    EditingCommands& editing_;
    SeriesCommands& series_;
    ID<TaskItem> taskId_;
};

} // namespace vorlenk
