/*
 * Turns bus calls into intents and queries, and their failures into named D-Bus errors. Each slot
 * first makes an Answering guard, so answered() is emitted on every way out, then checks what
 * would refuse the call before doing its work. Refusals go through refuse(), after which the slot
 * returns an empty or zero value that is not sent. AddTask can also end early with success: a
 * repeated key is looked up in the kept answers and then in the read model before a task is
 * created.
 */
#include "Vorlenk/Automation/AutomationService.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkIntents/AddTaskIntent.h"
#include "VorlenkIntents/CompleteTaskIntent.h"
#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"
#include "VorlenkIntents/ProjectEntityQuery.h"
#include "VorlenkIntents/ShowListIntent.h"
#include "VorlenkIntents/TaskEntityQuery.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <csignal>

namespace vorlenk {

AutomationService::AutomationService(std::function<int()> importQueue, AnsweredAdds answers, QObject* parent)
    : QObject(parent), importQueue_(std::move(importQueue)), answers_(std::move(answers)) {}

QString AutomationService::unknownListText(const QString& list) {
    return tr("There is no list named “%1”.").arg(list);
}

void AutomationService::refuse(const QString& name, const QString& text) {
    // sendErrorReply() takes the place of the normal reply, so the slot's return value is then
    // discarded. A direct C++ call has no message to reply to, so it sees a refusal only as the
    // empty result.
    if (calledFromDBus())
        sendErrorReply(errorPrefix() + name, text);
}

// True means the error reply has been given and the slot must return at once without doing
// anything more.
bool AutomationService::refusedUnopened() {
    if (!unopenedReason)
        return false;
    refuse(IntentError::toRaw(IntentError::Case::workspaceUnavailable),
           IntentError::text(IntentError::Case::workspaceUnavailable, unopenedReason));
    return true;
}

bool AutomationService::refusedWithoutWorkspace() {
    // Asked first because this refusal carries the reason the workspace did not open, which the
    // one below does not have.
    if (refusedUnopened())
        return true;
    if (IntentHost::performer())
        return false;
    refuse(IntentError::toRaw(IntentError::Case::workspaceUnavailable),
           IntentError::text(IntentError::Case::workspaceUnavailable));
    return true;
}

// QtDBus sends a non-const reference parameter as a further output, so the caller receives the id
// and then createdTitle.
QString AutomationService::AddTask(const QString& title, const QString& notes, const QString& list,
                                   const QString& project, const QString& key, QString& createdTitle) {
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // emit answered() before the work was done.
    const Answering answering(*this);
    // First, before the kept answers: while the workspace is not open, nothing is acknowledged.
    if (refusedUnopened())
        return {};
    AddTaskIntent intent{title, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (!key.isEmpty()) {
        // This comes before the list and project are checked, so a repeated key gets its first
        // task even when the other arguments differ or would be refused. The title is the one
        // first answered; the read model below gives the task's present title.
        if (const std::optional<TaskEntity> answer = answers_.find(key)) {
            createdTitle = answer->title;
            return answer->id;
        }
        // The task of a try whose answer was never given or kept (the program ended between the task's
        // commit and its answer, or the answers moved on) is in the workspace under the key's identifier,
        // open, done or trashed.
        intent.id = AnsweredAdds::taskId(key);
        if (const IntentPerforming* performer = IntentHost::performer())
            if (const std::optional<TaskItem> made = performer->readModel().task(ID<TaskItem>(*intent.id))) {
                createdTitle = made->title;
                return made->id.rawValue;
            }
    }
    if (!notes.isEmpty())
        intent.notes = notes;
    if (!list.isEmpty()) {
        intent.list = gtdListAppEnumFromRaw(list);
        // An empty list name leaves the intent without a list, but a name that matches none is
        // refused before anything is created.
        if (!intent.list) {
            refuse(QStringLiteral("UnknownList"), unknownListText(list));
            return {};
        }
    }
    if (!project.isEmpty()) {
        const std::vector<ProjectEntity> found = ProjectEntityQuery{}.entities({project});
        if (found.empty()) {
            refuse(QStringLiteral("UnknownProject"),
                   tr("There is no open project with the id “%1”.").arg(project));
            return {};
        }
        intent.project = found.front();
    }
    try {
        const TaskEntity created = intent.perform();
        // For the crash test: the program stops here, with the task committed and not yet answered.
        if (!key.isEmpty() && qEnvironmentVariableIsSet("VORLENK_TEST_STOP_BEFORE_ANSWER"))
            ::raise(SIGSTOP);
        // Reached only when perform() did not throw, so a refused add leaves its key unused and
        // the same key can be tried again.
        if (!key.isEmpty())
            answers_.remember(key, created);
        createdTitle = created.title;
        return created.id;
    } catch (const IntentError& error) {
        refuse(IntentError::toRaw(error.which()), error.text());
        return {};
    }
}

QString AutomationService::CompleteTask(const QString& id) {
    const Answering answering(*this);
    if (refusedUnopened())
        return {};
    // A task completed or logged meanwhile is still named, so the answer can say it is already done.
    const IntentPerforming* performer = IntentHost::performer();
    // Stays empty both when there is no performer to ask and when the id is unknown; only the
    // second is refused here.
    std::optional<TaskItem> task;
    if (performer)
        task = performer->readModel().task(ID<TaskItem>(id));
    // An id no task has ever had (a typing slip, say) is told apart from a task that went to the Trash.
    if (performer && !task) {
        refuse(IntentError::toRaw(IntentError::Case::taskVanished),
               QCoreApplication::translate("IntentError", "No task has the id “%1”.").arg(id));
        return {};
    }
    try {
        // With a performer the task is set, since the check above has returned otherwise, so it
        // can be dereferenced. Throwing sends a trashed task through the same handler as the
        // intent's own refusals.
        if (performer && task->isTrashed)
            throw IntentError(IntentError::Case::taskVanished);
        // Without a performer the id goes on with an empty title, and perform() decides the
        // outcome.
        return CompleteTaskIntent{TaskEntity{id, task ? task->title : QString()}}.perform();
    } catch (const IntentError& error) {
        refuse(IntentError::toRaw(error.which()), error.text());
        return {};
    }
}

QString AutomationService::noWindowText() {
    return tr("Vorlenk cannot show its window: it was started without a graphical session, so start vorlenk "
              "from your desktop to show it.");
}

void AutomationService::ToggleQuickEntry() {
    const Answering answering(*this);
    if (!showsWindows) {
        refuse(QStringLiteral("NoDisplay"), noWindowText());
        return;
    }
    // With no action set, the call still gets a normal reply and does nothing.
    if (toggleQuickEntry)
        toggleQuickEntry();
}

void AutomationService::ShowList(const QString& list) {
    const Answering answering(*this);
    // The name is checked before the display, so a misspelt list answers UnknownList even in a
    // program that cannot show windows.
    const std::optional<GtdListAppEnum> chosen = gtdListAppEnumFromRaw(list);
    if (!chosen) {
        refuse(QStringLiteral("UnknownList"), unknownListText(list));
        return;
    }
    if (!showsWindows) {
        refuse(QStringLiteral("NoDisplay"), noWindowText());
        return;
    }
    try {
        ShowListIntent{*chosen}.perform();
    } catch (const IntentError& error) {
        refuse(IntentError::toRaw(error.which()), error.text());
    }
}

QStringList AutomationService::Tasks(const QString& search, QStringList& titles) {
    const Answering answering(*this);
    if (refusedWithoutWorkspace())
        return {};
    QStringList ids;
    // Both lists grow together, so the title at an index belongs to the id at the same index.
    for (const TaskEntity& task : TaskEntityQuery{}.allMatching(search)) {
        ids << task.id;
        titles << task.title;
    }
    return ids;
}

QStringList AutomationService::Projects(const QString& search, QStringList& names, QStringList& areaIds) {
    const Answering answering(*this);
    if (refusedWithoutWorkspace())
        return {};
    QStringList ids;
    for (const ProjectEntity& project : ProjectEntityQuery{}.allMatching(search)) {
        ids << project.id;
        names << project.name;
        // A project without an area adds an empty string, not nothing, to keep the three lists
        // aligned: for p1 without an area and p2 in area a1, the ids are p1, p2 and the area ids
        // are an empty string, a1.
        areaIds << project.areaId.value_or(QString());
    }
    return ids;
}

int AutomationService::ImportCaptureQueue() {
    const Answering answering(*this);
    if (refusedUnopened())
        return 0;
    try {
        // Without an import function the count is 0, the same as for a queue with nothing to
        // import. A queue that failed is told apart by the error reply, not by the number.
        return importQueue_ ? importQueue_() : 0;
    } catch (const SharedFileError& error) {
        refuse(QStringLiteral("QueueUnreadable"),
               tr("The capture queue cannot be read: %1 is refused (%2).").arg(error.path(), error.reason()));
        return 0;
    }
}

} // namespace vorlenk

#include "moc_AutomationService.cpp"
