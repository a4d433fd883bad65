#pragma once

#include "VorlenkCore/Gtd/FollowUps/FollowUpForm.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Popovers/FollowUpTemplatesMenu.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace vorlenk {

class CommandContext;
class CompletionCommands;

// The task options form: whether the task completes itself once all its subtasks are done (offered only
// for a task without a parent) and whether completing it creates a follow-up task, described by the
// follow-up fields with a live preview of its title and the account's follow-up templates. It starts from the
// options of the task as it was given and keeps the edits to itself; only OK writes them, as one command
// named "Options", and closes whether or not that succeeded. OK writes only the parts the person changed
// (the mirror, the follow-up) over the options stored by then, so a change made elsewhere while the form
// was open is kept. Turning the follow-up off only hides its fields:
// what was typed stays until the form closes. Cancel writes nothing. Main thread only.
class TaskOptionsPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popover host")
    Q_PROPERTY(bool showsMirror READ showsMirror CONSTANT)
    Q_PROPERTY(bool mirror READ mirror WRITE setMirror NOTIFY changed)
    Q_PROPERTY(QString mirrorDescription READ mirrorDescription NOTIFY changed)
    Q_PROPERTY(bool followUp READ followUp WRITE setFollowUp NOTIFY changed)
    Q_PROPERTY(QStringList gtdOptions READ gtdOptions CONSTANT)
    Q_PROPERTY(int gtdIndex READ gtdIndex WRITE setGtdIndex NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY changed)
    Q_PROPERTY(bool inheritProject READ inheritProject WRITE setInheritProject NOTIFY changed)
    Q_PROPERTY(bool inheritArea READ inheritArea WRITE setInheritArea NOTIFY changed)
    Q_PROPERTY(bool inheritTags READ inheritTags WRITE setInheritTags NOTIFY changed)
    Q_PROPERTY(bool flagged READ flagged WRITE setFlagged NOTIFY changed)
    Q_PROPERTY(QString dueOffsetDays READ dueOffsetDays WRITE setDueOffsetDays NOTIFY changed)
    Q_PROPERTY(bool showsNoDue READ showsNoDue NOTIFY changed)
    Q_PROPERTY(QString preview READ preview NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(vorlenk::FollowUpTemplatesMenu* templates READ templatesObject CONSTANT)

public:
    // `templates` gives the account's template service; none (or a source giving none): no menu.
    TaskOptionsPaneModel(CommandContext& context, CompletionCommands& completion, TaskItem task,
                         std::function<void()> onClose, FollowUpTemplatesMenu::ServiceSource templates = {},
                         QObject* parent = nullptr);
    ~TaskOptionsPaneModel() override;

    FollowUpTemplatesMenu& templates() { return *templates_; }
    FollowUpTemplatesMenu* templatesObject() { return templates_.get(); }

    const TaskItem& task() const { return task_; }
    const FollowUpForm& form() const { return form_; }
    void setForm(const FollowUpForm& form);

    bool showsMirror() const { return !task_.parentId.has_value(); }
    bool mirror() const { return mirror_; }
    void setMirror(bool mirror);
    // The line under the mirror toggle says what the toggle's shown state does.
    QString mirrorDescription() const;
    bool followUp() const { return followUp_; }
    void setFollowUp(bool followUp);
    // The lists a follow-up can go to, in their fixed order.
    static QStringList gtdOptions();
    int gtdIndex() const;
    void setGtdIndex(int index);
    const QString& title() const { return form_.title; }
    void setTitle(const QString& title);
    const QString& notes() const { return form_.notes; }
    void setNotes(const QString& notes);
    bool inheritProject() const { return form_.inheritProject; }
    void setInheritProject(bool on);
    bool inheritArea() const { return form_.inheritArea; }
    void setInheritArea(bool on);
    bool inheritTags() const { return form_.inheritTags; }
    void setInheritTags(bool on);
    bool flagged() const { return form_.flagged; }
    void setFlagged(bool on);
    const QString& dueOffsetDays() const { return form_.dueOffsetDays; }
    void setDueOffsetDays(const QString& text);
    // Blank due text (spaces and tabs only) means no due date.
    bool showsNoDue() const;
    // The title the follow-up would get were the task completed now; the task's own when that is empty.
    QString preview() const;
    static QVariantMap texts();

    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    template <class Edit> void edit(Edit&& change);

    CommandContext& context_;
    CompletionCommands& completion_;
    TaskItem task_;
    std::function<void()> onClose_;
    bool mirror_ = true;
    bool followUp_ = false;
    FollowUpForm form_;
    // The form as it opened: what OK compares with to find what the person changed.
    bool openedMirror_ = true;
    bool openedFollowUp_ = false;
    FollowUpForm openedForm_;
    std::unique_ptr<FollowUpTemplatesMenu> templates_;
};

} // namespace vorlenk
