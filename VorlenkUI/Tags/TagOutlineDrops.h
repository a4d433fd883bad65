#pragma once

#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/Tags/TagRootDropTarget.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class CommandContext;
class TagCommands;

// Dragging tags in the tag outline: a tag dropped on another tag becomes its child, one dropped on the
// outline's free space a top-level tag. A target that cannot take the dragged tag is never entered and
// refuses the drop; a drop lands only on the target the pointer last entered, moves the tag through the
// command layer ("Move to Parent") and ends the drag either way. Targets are named by the tag's
// identifier, or an empty text for the top level. Main thread only.
class TagOutlineDrops : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    // Changes whenever the drag or its target does, for bindings on highlighted() and rootTargeted.
    Q_PROPERTY(int version READ version NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    Q_PROPERTY(bool rootTargeted READ rootTargeted NOTIFY changed)
    // The top level can take the dragged tag (a tag with a parent): the "Top Level" strip comes alive.
    Q_PROPERTY(bool rootActive READ rootActive NOTIFY changed)
    Q_PROPERTY(QString tagType READ tagType CONSTANT)

public:
    TagOutlineDrops(CommandContext& context, TagCommands& tags, DragSession& session,
                    QObject* parent = nullptr);

    int version() const { return version_; }
    bool dragging() const { return session_.tagPayload().has_value(); }
    bool rootTargeted() const;
    bool rootActive() const { return enabled(QString()); }
    QString tagType() const { return DragSession::tagType; }

    Q_INVOKABLE void begin(const QString& tagId, const QString& name);
    // Whether the target can take the dragged tag now.
    Q_INVOKABLE bool enabled(const QString& target) const;
    // True when the target took the pointer.
    Q_INVOKABLE bool enter(const QString& target);
    Q_INVOKABLE void exit(const QString& target);
    // True when the drop landed.
    Q_INVOKABLE bool drop(const QString& target);
    // A release over no tag target.
    Q_INVOKABLE void cancel();
    // The row of that tag is the enabled target under the pointer.
    Q_INVOKABLE bool highlighted(const QString& tagId) const;
    // How a top-level target draws itself now, in its style ("outline" or "strip"): its background
    // over the accent given, and whether it shows its frame.
    Q_INVOKABLE QColor rootBackground(const QString& style, const QColor& accent) const;
    Q_INVOKABLE bool rootFramed(const QString& style) const;

signals:
    void changed();

private:
    static TagDropTarget target(const QString& name);
    static TagRootDropTarget::Style style(const QString& name);

    CommandContext& context_;
    TagCommands& tags_;
    DragSession& session_;
    int version_ = 0;
};

} // namespace vorlenk
