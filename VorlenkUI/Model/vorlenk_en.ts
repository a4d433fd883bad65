<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Vorlenk</name>
    <message numerus="yes">
        <source>account.attach.title</source>
        <translation>
            <numerusform>Keep the %n item already on this computer?</numerusform>
            <numerusform>Keep the %n items already on this computer?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>account.detach.attachments.lose</source>
        <translation>
            <numerusform>Sign Out and Lose %n File</numerusform>
            <numerusform>Sign Out and Lose %n Files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>account.detach.attachments.title</source>
        <translation>
            <numerusform>%n attachment could not be downloaded</numerusform>
            <numerusform>%n attachments could not be downloaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>account.detach.unsentMessage</source>
        <translation>
            <numerusform>Your account keeps what reached the server. The change that did not reach it is kept only in a local copy: Remove loses it.</numerusform>
            <numerusform>Your account keeps what reached the server. The %n changes that did not reach it are kept only in a local copy: Remove loses them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>account.flush.title</source>
        <translation>
            <numerusform>%n change has not reached the server</numerusform>
            <numerusform>%n changes have not reached the server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>account.menu.trash.label</source>
        <translation>
            <numerusform>Trash, %n item</numerusform>
            <numerusform>Trash, %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>action.completeTasks</source>
        <translation>
            <numerusform>Complete %n Task</numerusform>
            <numerusform>Complete %n Tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>action.cutTasks</source>
        <translation>
            <numerusform>Cut %n Task</numerusform>
            <numerusform>Cut %n Tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>action.flagTasks</source>
        <translation>
            <numerusform>Flag %n Task</numerusform>
            <numerusform>Flag %n Tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>calendar.moreEvents</source>
        <translation>
            <numerusform>%Ln more event</numerusform>
            <numerusform>%Ln more events</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>collection.value.tagCount</source>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.completeProject.message</source>
        <translation>
            <numerusform>%n task is still open.</numerusform>
            <numerusform>%n tasks are still open.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.completeTasks.message</source>
        <translation>
            <numerusform>This task still has open subtasks. What should happen to them?</numerusform>
            <numerusform>These %n tasks still have open subtasks. What should happen to them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.completeTasks.title</source>
        <translation>
            <numerusform>Complete Task with Subtasks</numerusform>
            <numerusform>Complete %n Tasks with Subtasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.deletePermanently.titlePlural</source>
        <translation>
            <numerusform>Delete %n item permanently?</numerusform>
            <numerusform>Delete %n items permanently?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.deleteTag.message.childTags</source>
        <translation>
            <numerusform>%n child tag moves to the top level</numerusform>
            <numerusform>%n child tags move to the top level</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.deleteTag.message.tasks</source>
        <translation>
            <numerusform>%n task loses the tag</numerusform>
            <numerusform>%n tasks lose the tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.emptyTrash.messagePlural</source>
        <translation>
            <numerusform>%n item will be deleted permanently. This cannot be undone.</numerusform>
            <numerusform>%n items will be deleted permanently. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dialog.trashProject.message</source>
        <translation>
            <numerusform>Relocate its %n task to the Inbox first, or move everything to Trash.</numerusform>
            <numerusform>Relocate its %n tasks to the Inbox first, or move everything to Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>drop.startsAfterDeadlinePlural</source>
        <translation>
            <numerusform>%n task now starts after its deadline</numerusform>
            <numerusform>%n tasks now start after their deadlines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>group.openCount</source>
        <translation>
            <numerusform>%Ln open task</numerusform>
            <numerusform>%Ln open tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>loggedTasks.hide</source>
        <translation>
            <numerusform>Hide %n logged task</numerusform>
            <numerusform>Hide %n logged tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>loggedTasks.show</source>
        <translation>
            <numerusform>Show %n logged task</numerusform>
            <numerusform>Show %n logged tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>project.reviewEvery</source>
        <translation>
            <numerusform>Review every day</numerusform>
            <numerusform>Review every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quickEntry.committed.outline</source>
        <translation>
            <numerusform>Added %n task to %1</numerusform>
            <numerusform>Added %n tasks to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>quickEntry.tasksCount</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatPane.deleteConfirm</source>
        <translation>
            <numerusform>Stop repeating and move %n open occurrence to Trash?</numerusform>
            <numerusform>Stop repeating and move %n open occurrences to Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatPane.lead.afterStart</source>
        <translation>
            <numerusform>%n day after</numerusform>
            <numerusform>%n days after</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatPane.lead.beforeDue</source>
        <translation>
            <numerusform>%n day before</numerusform>
            <numerusform>%n days before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatPane.times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.afterCompletion</source>
        <translation>
            <numerusform>Every day after completion</numerusform>
            <numerusform>Every %n days after completion</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.everyDays</source>
        <translation>
            <numerusform>Every day</numerusform>
            <numerusform>Every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.everyMonths</source>
        <translation>
            <numerusform>Every month</numerusform>
            <numerusform>Every %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.everyWeeks</source>
        <translation>
            <numerusform>Every week</numerusform>
            <numerusform>Every %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.everyYears</source>
        <translation>
            <numerusform>Every year</numerusform>
            <numerusform>Every %n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeatSummary.times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sidebar.count</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sidebar.count.overdue</source>
        <translation>
            <numerusform>%n overdue</numerusform>
            <numerusform>%n overdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sync.flagged.more</source>
        <translation>
            <numerusform>and %n more…</numerusform>
            <numerusform>and %n more…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sync.flagged.title</source>
        <translation>
            <numerusform>%n change could not be sent</numerusform>
            <numerusform>%n changes could not be sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sync.pending.count</source>
        <translation>
            <numerusform>%n change waiting to send</numerusform>
            <numerusform>%n changes waiting to send</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taskOptions.followUpKeptMany</source>
        <translation>
            <numerusform>%n edited follow-up task kept</numerusform>
            <numerusform>%n edited follow-up tasks kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taskOptions.followUpRemovedMany</source>
        <translation>
            <numerusform>%n follow-up task moved to Trash</numerusform>
            <numerusform>%n follow-up tasks moved to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>taskOptions.followUpsCreated</source>
        <translation>
            <numerusform>Created %n follow-up task</numerusform>
            <numerusform>Created %n follow-up tasks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>toast.restored</source>
        <translation>
            <numerusform>Restored %n task from Trash</numerusform>
            <numerusform>Restored %n tasks from Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>toast.restoredItems</source>
        <translation>
            <numerusform>Restored %n item from Trash</numerusform>
            <numerusform>Restored %n items from Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>toast.trashed</source>
        <translation>
            <numerusform>Moved %n task to Trash</numerusform>
            <numerusform>Moved %n tasks to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>toast.trashedItems</source>
        <translation>
            <numerusform>Moved %n item to Trash</numerusform>
            <numerusform>Moved %n items to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>badge.attachments.hide</source>
        <translation>
            <numerusform>Hide %Ln attachment</numerusform>
            <numerusform>Hide %Ln attachments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>badge.attachments.show</source>
        <translation>
            <numerusform>Show %Ln attachment</numerusform>
            <numerusform>Show %Ln attachments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tags.directCount</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
</context>
</TS>
