#pragma once

#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/TaskEditor/TagPicker.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class TagCommands;

// The tag popover of the window's own popover layer: open while the window's popover is a tag popover
// whose task is not the one open in the inline editor (Add Tags on selected rows), so the tags of a
// selection are reachable without opening an editor. A new showing gets a new picker with an empty
// search. Main thread only.
class WindowTagPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::TagPicker* picker READ picker NOTIFY pickerChanged)
    // What a screen reader calls the popover.
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    WindowTagPicker(CommandContext& context, TagCommands& tags, QObject* parent = nullptr);

    TagPicker* picker() const { return picker_; }
    static QString title();

    // The window took the popover down: the window's popover clears while it is still this one.
    Q_INVOKABLE void dismissed();

signals:
    void pickerChanged();

private:
    void follow();

    CommandContext& context_;
    TagCommands& tags_;
    std::optional<EditorPopover> shown_;
    QPointer<TagPicker> picker_;
};

} // namespace vorlenk
