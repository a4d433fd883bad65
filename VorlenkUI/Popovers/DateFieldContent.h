#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Popovers/DateFieldModel.h"
#include "VorlenkUI/Popovers/DeferPresetSection.h"
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class EditingCommands;

// The body of the date popover, for any host that supplies the date shown, what a committed day writes
// and how the popover closes: the defer presets (only when given tasks to act on), the typed field with
// its suggestions, the month calendar and Clear. Every commit path commits first and closes second; a
// Return that committed nothing (unreadable text) keeps it open. Each content starts with an empty
// field and today as the read model has it. Main thread only.
class DateFieldContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popover host")
    Q_PROPERTY(bool isDefer READ isDefer CONSTANT)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString invalidText READ invalidText CONSTANT)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT)
    Q_PROPERTY(bool hasPresets READ hasPresets CONSTANT)
    Q_PROPERTY(QString todayTitle READ todayTitle CONSTANT)
    Q_PROPERTY(QVariantList presetTiles READ presetTiles CONSTANT)
    // The tiles' titles, in their order, which their grid is laid out by.
    Q_PROPERTY(QStringList presetTitles READ presetTitles CONSTANT)
    Q_PROPERTY(QString somedayTitle READ somedayTitle NOTIFY storeChanged)
    Q_PROPERTY(QString somedaySymbol READ somedaySymbol NOTIFY storeChanged)
    Q_PROPERTY(vorlenk::DateFieldModel* field READ fieldObject CONSTANT)
    Q_PROPERTY(vorlenk::SurfaceCalendarModel* calendar READ calendarObject CONSTANT)

public:
    using Commit = std::function<void(const std::optional<DayDate>&)>;

    DateFieldContent(CommandContext& context, EditingCommands& editing, bool isDefer,
                     std::optional<DayDate> current, std::optional<std::vector<ID<TaskItem>>> presets,
                     Commit onCommit, std::function<void()> onClose, QObject* parent = nullptr);
    ~DateFieldContent() override;

    bool isDefer() const { return isDefer_; }
    const std::optional<DayDate>& current() const { return current_; }
    QString identifier() const;
    QString fieldLabel() const;
    static QString placeholder();
    static QString invalidText();
    static QString clearTitle();
    bool hasPresets() const { return presets_ != nullptr; }
    static QString todayTitle() { return DeferPresetSection::todayTitle(); }
    QVariantList presetTiles() const {
        return hasPresets() ? DeferPresetSection::tileRows() : QVariantList();
    }
    QStringList presetTitles() const {
        QStringList titles;
        for (const QVariant& tile : presetTiles())
            titles.append(tile.toMap().value(QStringLiteral("title")).toString());
        return titles;
    }
    QString somedayTitle() const;
    QString somedaySymbol() const;
    DateFieldModel& field() { return *field_; }
    SurfaceCalendarModel& calendar() { return *calendar_; }
    DateFieldModel* fieldObject() { return field_.get(); }
    SurfaceCalendarModel* calendarObject() { return calendar_.get(); }

    // Return in the field: whether it committed (and closed).
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void pickSuggestion(int index);
    Q_INVOKABLE void clear();
    // Escape.
    Q_INVOKABLE void close();
    // The Today row and the tiles, by the preset's raw text; unknown text does nothing.
    Q_INVOKABLE void applyPreset(const QString& preset);
    Q_INVOKABLE void toggleSomeday();

signals:
    void storeChanged();

private:
    void commitAndClose(const std::optional<DayDate>& day);

    bool isDefer_;
    std::optional<DayDate> current_;
    Commit onCommit_;
    std::function<void()> onClose_;
    std::unique_ptr<DeferPresetSection> presets_;
    std::unique_ptr<DateFieldModel> field_;
    std::unique_ptr<SurfaceCalendarModel> calendar_;
};

} // namespace vorlenk
