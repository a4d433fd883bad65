#pragma once

#include "VorlenkUI/Settings/AccountSettingsPaneModel.h"
#include "VorlenkUI/Settings/AttachmentsPaneModel.h"
#include "VorlenkUI/Settings/CalendarPaneModel.h"
#include "VorlenkUI/Settings/GeneralSettingsPaneModel.h"
#include "VorlenkUI/Settings/NotificationSettingsPaneModel.h"
#include "VorlenkUI/Settings/RemindersImportPaneModel.h"
#include "VorlenkUI/Settings/SettingsWindowPlacement.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

namespace vorlenk {

// What the Settings window's view binds: the window's title and width, the tabs offered and the chosen
// one, the panes beside Quick Entry (none for a pane not given), and the Quick Entry pane's shortcut
// recorder and tray switch. The program's settings window, which also holds the global shortcut, is the
// one that implements it; the view knows nothing of the program beyond this. Main thread only.
class SettingsWindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QString selectedTabValue READ selectedTabValue NOTIFY selectedTabChanged)
    Q_PROPERTY(vorlenk::GeneralSettingsPaneModel* generalPane READ generalPane CONSTANT)
    Q_PROPERTY(vorlenk::AccountSettingsPaneModel* accountPane READ accountPane CONSTANT)
    Q_PROPERTY(vorlenk::NotificationSettingsPaneModel* notificationsPane READ notificationsPane CONSTANT)
    Q_PROPERTY(vorlenk::RemindersImportPaneModel* remindersImportPane READ remindersImportPane CONSTANT)
    Q_PROPERTY(vorlenk::AttachmentsPaneModel* attachmentsPane READ attachmentsPane CONSTANT)
    Q_PROPERTY(vorlenk::CalendarPaneModel* calendarPane READ calendarPane CONSTANT)
    Q_PROPERTY(QString hotKeyLabel READ hotKeyLabel CONSTANT)
    Q_PROPERTY(QString recorderLabel READ recorderLabel NOTIFY hotKeyChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY hotKeyChanged)
    Q_PROPERTY(bool offersClear READ offersClear NOTIFY hotKeyChanged)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT)
    Q_PROPERTY(QString hotKeyError READ hotKeyError NOTIFY hotKeyChanged)
    Q_PROPERTY(bool hotKeyAvailable READ hotKeyAvailable NOTIFY hotKeyChanged)
    Q_PROPERTY(QString hotKeyNote READ hotKeyNote NOTIFY hotKeyChanged)
    Q_PROPERTY(QString menuBarExtraLabel READ menuBarExtraLabel CONSTANT)
    Q_PROPERTY(
        bool showMenuBarExtra READ showMenuBarExtra WRITE setShowMenuBarExtra NOTIFY showMenuBarExtraChanged)

public:
    using QObject::QObject;

    virtual QString title() const = 0;
    virtual int width() const = 0;
    virtual QVariantList tabs() const = 0;
    // The index of the chosen tab among those offered, and its value.
    virtual int selectedTab() const = 0;
    virtual void selectTab(int index) = 0;
    virtual QString selectedTabValue() const = 0;
    virtual GeneralSettingsPaneModel* generalPane() const = 0;
    virtual AccountSettingsPaneModel* accountPane() const = 0;
    virtual NotificationSettingsPaneModel* notificationsPane() const = 0;
    virtual RemindersImportPaneModel* remindersImportPane() const = 0;
    virtual AttachmentsPaneModel* attachmentsPane() const = 0;
    virtual CalendarPaneModel* calendarPane() const = 0;

    virtual QString hotKeyLabel() const = 0;
    virtual QString recorderLabel() const = 0;
    virtual bool recording() const = 0;
    virtual bool offersClear() const = 0;
    virtual QString clearLabel() const = 0;
    virtual QString hotKeyError() const = 0;
    virtual bool hotKeyAvailable() const = 0;
    virtual QString hotKeyNote() const = 0;
    virtual QString menuBarExtraLabel() const = 0;
    virtual bool showMenuBarExtra() const = 0;
    virtual void setShowMenuBarExtra(bool shows) = 0;

    // The window's one height for every tab, under a tab bar of that height on a screen whose available
    // area is that tall, for the panes' face with its lines that far apart.
    Q_INVOKABLE int windowHeight(int tabBar, int availableHeight, double lineSpacing) const {
        return SettingsWindowPlacement::height(SettingsWindowPlacement::paneRoom(lineSpacing), tabBar,
                                               availableHeight);
    }

    // Whether a key press the focused control left unused closes the window: Escape, or the desktop's
    // Close shortcut (Ctrl+W here). A press the recorder takes never reaches this.
    Q_INVOKABLE static bool closesWindow(int key, int modifiers) {
        const QKeyCombination pressed(Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier, Qt::Key(key));
        if (pressed == QKeyCombination(Qt::Key_Escape))
            return true;
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Close);
        return std::any_of(bindings.begin(), bindings.end(), [&](const QKeySequence& binding) {
            return binding.count() == 1 && binding[0] == pressed;
        });
    }

    // The recorder button: starts recording, or stops it.
    Q_INVOKABLE virtual void toggleRecording() = 0;
    Q_INVOKABLE virtual void clearHotKey() = 0;
    // A key press while recording, with the toolkit's key code and modifiers; true when it was taken.
    Q_INVOKABLE virtual bool recordKey(int key, int modifiers, const QString& text) = 0;
    // The pane left the screen.
    Q_INVOKABLE virtual void paneHidden() = 0;

signals:
    void selectedTabChanged();
    void hotKeyChanged();
    void showMenuBarExtraChanged();
};

} // namespace vorlenk
