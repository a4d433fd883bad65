#pragma once

#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/Popovers/DateFieldContent.h"
#include "VorlenkUI/Popovers/TaskOptionsPaneModel.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneForm.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class CompletionCommands;
class EditingCommands;
class SeriesCommands;
class StatusGroupCommands;

// What the window shows for its open editor popover: the date popover for When and Deadline, the repeat
// editor for Repeat and the task options for Options. A fresh content is made each time a popover opens, so
// an edit left unsaved never comes back; the old one is let go on the next turn of the event loop, as
// its own commit or close may be what closed it. A popover dismissed by the window (Escape, a click
// outside) clears the window's popover only while it is still the one shown. A popover anchored at the
// task open in the inline editor shows under its button in the editor's bar, not in the window's own
// layer (`inEditor`), so there is only ever one of it on screen. A row's schedule popover belongs to the
// row's gutter button, which shows it under itself: nothing of it is made here. Tag popovers are not
// shown here. Main thread only.
class EditorPopoverHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString kind READ kind NOTIFY contentChanged)
    // What a screen reader calls the shown popover ("When", "Deadline", "Repeat", "Options"); empty with
    // none shown.
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QObject* content READ content NOTIFY contentChanged)
    // The content as what it is: the date popover's, the repeat editor's or the task options'; none while
    // the content is another.
    Q_PROPERTY(vorlenk::DateFieldContent* dateContent READ dateContent NOTIFY contentChanged)
    Q_PROPERTY(vorlenk::RepeatPaneForm* repeatPane READ repeatPane NOTIFY contentChanged)
    Q_PROPERTY(vorlenk::TaskOptionsPaneModel* optionsPane READ optionsPane NOTIFY contentChanged)
    // The content belongs to the editor's bar: its popover is anchored at the task open in the editor.
    Q_PROPERTY(bool inEditor READ inEditor NOTIFY inEditorChanged)

public:
    // `templates` gives the account's follow-up template service to the task options.
    EditorPopoverHost(CommandContext& context, EditingCommands& editing, StatusGroupCommands& statusGroups,
                      SeriesCommands& series, CompletionCommands& completion,
                      FollowUpTemplatesMenu::ServiceSource templates = {}, QObject* parent = nullptr);
    ~EditorPopoverHost() override;

    // "date", "repeat", "options", or empty while nothing of this host is open.
    QString kind() const;
    QString title() const;
    QObject* content() const { return content_; }
    DateFieldContent* dateContent() const { return qobject_cast<DateFieldContent*>(content_); }
    RepeatPaneForm* repeatPane() const { return qobject_cast<RepeatPaneForm*>(content_); }
    TaskOptionsPaneModel* optionsPane() const { return qobject_cast<TaskOptionsPaneModel*>(content_); }
    const std::optional<EditorPopover>& shown() const { return shown_; }
    bool inEditor() const { return inEditor_; }

    // The window took the popover down.
    Q_INVOKABLE void dismissed();
    // Where the window's own layer shows a popover of that size in an area of that size: centred, 56
    // points below the top, moved up and cut as the area needs (PickerPlacement::centred).
    static constexpr double layerTop = 56;
    Q_INVOKABLE QRectF layerFrame(QSizeF size, QSizeF area) const;

signals:
    void contentChanged();
    void inEditorChanged();

private:
    void follow();
    void followEditor();

    CommandContext& context_;
    EditingCommands& editing_;
    StatusGroupCommands& statusGroups_;
    SeriesCommands& series_;
    CompletionCommands& completion_;
    FollowUpTemplatesMenu::ServiceSource templates_;
    std::optional<EditorPopover> shown_;
    QPointer<QObject> content_;
    bool inEditor_ = false;
};

} // namespace vorlenk
