#pragma once

#include "Vorlenk/Automation/AnsweredAdds.h"

#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlenk {

// The automation intents and entity queries on the session bus, as the interface
// "app.vorlenk.Vorlenk.Automation" of the application's object. A refused intent answers the error
// "app.vorlenk.Vorlenk.Error.<case>" carrying the intent's own text. Main thread only.
class AutomationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.vorlenk.Vorlenk.Automation")

public:
    static QString serviceName() { return QStringLiteral("app.vorlenk.Vorlenk"); }
    static QString objectPath() { return QStringLiteral("/app/vorlenk/Vorlenk"); }
    static QString interfaceName() { return QStringLiteral("app.vorlenk.Vorlenk.Automation"); }
    static QString errorPrefix() { return QStringLiteral("app.vorlenk.Vorlenk.Error."); }

    // `importQueue` imports the queued captures now and answers how many became tasks, or throws
    // SharedFileError when the queue's folder is refused, which the call answers as a refusal; `answers`
    // holds the keyed adds answered before. The refusal of a list name that names no list.
    static QString unknownListText(const QString& list);

    explicit AutomationService(std::function<int()> importQueue, AnsweredAdds answers = AnsweredAdds(),
                               QObject* parent = nullptr);

    // The refusal of a window asked for where none can be shown.
    static QString noWindowText();

    // What ToggleQuickEntry does: the global hot key's own action.
    std::function<void()> toggleQuickEntry;
    // False in a program without a display (started by the bus before one was there): what would show a
    // window is refused with the reason, while everything else is answered.
    bool showsWindows = true;
    // Why the workspace could not be opened, when it could not: then every call that would read or write
    // the workspace or take in the capture queue is refused with the reason, since the stand-in workspace
    // keeps nothing; showing a list or quick entry still brings the window with its warning.
    std::optional<QString> unopenedReason;

signals:
    // A call has been answered (emitted as its slot returns, before the bus sends the reply).
    void answered();

public slots:
    // The new task's id and cleaned title. Empty notes, list and project are absent. A non-empty key
    // gives the task an identifier derived from it; a key already answered, or whose task is in the
    // workspace in any state, answers that task again and adds nothing.
    QString AddTask(const QString& title, const QString& notes, const QString& list, const QString& project,
                    const QString& key, QString& createdTitle);
    // The dialog text.
    QString CompleteTask(const QString& id);
    void ShowList(const QString& list);
    // Open tasks (ids, with their titles) whose title holds the search text, in the workspace's order.
    QStringList Tasks(const QString& search, QStringList& titles);
    // Open projects (ids, with names and area ids, empty for none) whose name holds the search text.
    QStringList Projects(const QString& search, QStringList& names, QStringList& areaIds);
    int ImportCaptureQueue();
    // Shows the quick-entry panel, or hides it when it is shown, as the global hot key does; what a
    // desktop without a global-shortcuts service binds its own shortcut to.
    void ToggleQuickEntry();

private:
    // Emits answered() as the slot it is made in returns, whichever way it returns.
    class Answering {
    public:
        explicit Answering(AutomationService& service) : service_(service) {}
        ~Answering() { emit service_.answered(); }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        AutomationService& service_;
    };

    void refuse(const QString& name, const QString& text);
    // Refuses the call when the workspace is not open.
    bool refusedUnopened();
    // Refuses it too when no workspace is served to the intents.
    bool refusedWithoutWorkspace();

    std::function<int()> importQueue_;
    AnsweredAdds answers_;
};

} // namespace vorlenk
