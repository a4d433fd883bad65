#pragma once

#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/ListMenus/GhostMenuState.h"
#include "VorlenkUI/ListMenus/MenuEntry.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

// The menu of one projected occurrence: a click on the row opens its action list (Add now, Skip this
// occurrence, Move this occurrence…, Edit repeat…); the row's Move… opens it on the move calendar.
// Add now, Skip and a picked day close the menu before their command runs. Edit repeat… turns the menu to
// the series' repeat editor, whose save, stop and delete close it only when their command succeeded and
// whose cancel closes it. The move calendar and the repeat editor are made by the menu's maker each time
// their page opens, so an unsaved form never comes back, and go once their page closes. A dismissal by
// the system only clears the open flag. Every change goes through the command layer. Main thread only.
class GhostMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(QString page READ pageName NOTIFY stateChanged)
    Q_PROPERTY(QVariantList entries READ entriesVariant NOTIFY stateChanged)
    Q_PROPERTY(QString slotDay READ slotDay NOTIFY stateChanged)
    Q_PROPERTY(QString addNowTitle READ addNowTitle CONSTANT)
    Q_PROPERTY(QString skipTitle READ skipTitle CONSTANT)
    // What the move or repeat editor page shows while it is open; none on the action list.
    Q_PROPERTY(QObject* pageContent READ pageContent NOTIFY pageContentChanged)

public:
    // Makes the content of the move or repeat editor page for this menu; the menu owns what it returns.
    using PageMaker = std::function<QObject*(GhostMenu& menu, GhostMenuState::Page page)>;

    GhostMenu(WorkspaceActions& actions, SeriesGhost ghost, QObject* parent = nullptr);

    void setPageMaker(PageMaker maker) { pageMaker_ = std::move(maker); }
    QObject* pageContent() const { return pageContent_; }

    const GhostMenuState& state() const { return state_; }
    void setState(GhostMenuState state);
    bool isOpen() const { return state_.isOpen; }
    QString pageName() const;
    const SeriesGhost& ghost() const { return ghost_; }
    // The row's projected occurrence after its series changed; the menu stays as it is.
    void setGhost(const SeriesGhost& ghost);
    // The slot day as "yyyy-mm-dd", where the move calendar opens and which it marks.
    QString slotDay() const { return ghost_.slot.description(); }
    static QString addNowTitle();
    static QString skipTitle();

    // The action list, in order.
    std::vector<MenuEntry> entries();
    QVariantList entriesVariant();
    Q_INVOKABLE bool activate(const QString& path);

    // A click on the row's main part.
    Q_INVOKABLE void open();
    // The row's Move…: the calendar page first, then open.
    Q_INVOKABLE void openOnMove();
    // A click outside or Escape.
    Q_INVOKABLE void dismissed();
    // The move calendar's pick ("yyyy-mm-dd"); an unreadable day changes nothing.
    Q_INVOKABLE void pickDay(const QString& day);
    void pick(const DayDate& day);
    // The repeat editor's answers.
    bool save(const RecurrenceRule& rule);
    Q_INVOKABLE bool stop();
    Q_INVOKABLE bool remove();
    Q_INVOKABLE void cancel();
    // The row's accessibility actions and hover Skip: the menu state stays as it is.
    Q_INVOKABLE void addNow();
    Q_INVOKABLE void skip();

signals:
    void stateChanged();
    void pageContentChanged();

private:
    void close() { setState(GhostMenuState::closed()); }
    void followPage();

    WorkspaceActions& actions_;
    SeriesGhost ghost_;
    GhostMenuState state_;
    PageMaker pageMaker_;
    QPointer<QObject> pageContent_;
    std::optional<GhostMenuState::Page> contentPage_;
};

} // namespace vorlenk
