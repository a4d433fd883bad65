#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/TaskEditor/TagPicker.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class SeriesCommands;
class TagCommands;

// The editor's row of buttons: When, Deadline, Tags, Repeat and (for tasks, not headings) Options, with
// titles that show the task's days and repeat summary. A button opens its popover by making it the
// window's one editor popover, anchored at this task; a button's surface shows while the window's popover
// is of its kind and anchored at the task open in the editor, and holds that popover's own content (the
// tag picker here, the date popover, repeat editor and task options from the window's popover host). The
// bar keeps no state but the tag picker of the surface shown and the width it was given. After the
// buttons comes the attach control, which asks the task's attachments for a file. Short of room, the
// buttons' titles are cut or give way to their glyphs (EditorBarFit). Main thread only.
class EditorBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
    // The kind ("when", "deadline", "tags", "recurrence", "options") whose surface shows; empty for none.
    Q_PROPERTY(QString presentedKind READ presentedKind NOTIFY presentedChanged)
    Q_PROPERTY(vorlenk::TagPicker* tagPicker READ tagPicker NOTIFY presentedChanged)
    // The attach control after the buttons, which asks the editor's attachments for the file picker.
    Q_PROPERTY(QString attachLabel READ attachLabel CONSTANT)
    Q_PROPERTY(QString attachSymbol READ attachSymbol CONSTANT)
    // Per button, the room its title gets: negative for its whole title, 0 for its glyph alone.
    Q_PROPERTY(QVariantList titleRooms READ titleRooms NOTIFY fitChanged)
    Q_PROPERTY(double leadingInset READ leadingInsetValue CONSTANT)
    Q_PROPERTY(double spacing READ spacingValue CONSTANT)

public:
    struct Button {
        EditorPopover::Kind kind;
        QString title;
        QString symbol;
        QString label;
        QString identifier;
        QString field;
        // The title tells the task's value (its day, its repeat) rather than naming the button.
        bool tellsValue = false;
        bool operator==(const Button&) const = default;
    };

    // Before the first button, between the controls, and kept clear after the attach control.
    static constexpr double leadingInset = 21;
    static constexpr double spacing = 14;
    static constexpr double trailingInset = 8;

    EditorBar(CommandContext& context, TagCommands& tags, SeriesCommands& series, TaskItem task,
              QObject* parent = nullptr);

    const TaskItem& task() const { return task_; }
    void setTask(const TaskItem& task);

    std::vector<Button> buttonList() const;
    QVariantList buttons() const;
    // The day as the bar shows it: day and short month in the locale's order, no year, no weekday.
    QString dayTitle(const DayDate& day) const;
    QString whenTitle() const;
    QString deadlineTitle() const;
    QString repeatTitle() const;
    static QString attachLabel();
    static QString attachSymbol() { return QStringLiteral("paperclip"); }
    double leadingInsetValue() const { return leadingInset; }
    double spacingValue() const { return spacing; }

    // The bar's whole width as laid out; the titles are fitted to it.
    Q_INVOKABLE void setWidth(double width);
    // One room per button of `buttonList`; whole titles throughout while the width is unknown.
    const std::vector<double>& rooms() const { return rooms_; }
    QVariantList titleRooms() const;

    // Whether the surface of that kind shows.
    bool presented(EditorPopover::Kind kind) const;
    QString presentedKind() const;
    TagPicker* tagPicker() const { return tagPicker_; }

    // A button: the window's popover becomes this kind, for this task alone.
    Q_INVOKABLE void open(const QString& kind);
    void open(EditorPopover::Kind kind);
    // The surface went away: the window's popover closes.
    Q_INVOKABLE void dismiss();

    // The window's popover or its editor changed, or the store published.
    void presentationChanged();
    void storeChanged();

    static QString kindName(EditorPopover::Kind kind);
    static std::optional<EditorPopover::Kind> kindFromName(const QString& name);

signals:
    void changed();
    void fitChanged();
    void presentedChanged();
    // A button asked for its popover; presenters of the window's popover follow the popover itself.
    void popoverRequested(const QString& kind);

private:
    void refit();

    CommandContext& context_;
    TagCommands& tags_;
    SeriesCommands& series_;
    TaskItem task_;
    double width_ = 0;
    std::vector<double> rooms_;
    QString shownKind_;
    std::optional<EditorPopover> shownPopover_;
    QPointer<TagPicker> tagPicker_;
};

} // namespace vorlenk
