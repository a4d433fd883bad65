#pragma once

#include "Vorlenk/GlobalHotKey.h"
#include "Vorlenk/HotKeyRecording.h"
#include "VorlenkUI/Settings/AccountSettingsPane.h"
#include "VorlenkUI/Settings/AttachmentsPane.h"
#include "VorlenkUI/Settings/CalendarPane.h"
#include "VorlenkUI/Settings/GeneralSettingsPane.h"
#include "VorlenkUI/Settings/NotificationSettingsPane.h"
#include "VorlenkUI/Settings/RemindersImportPane.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantList>

namespace vorlenk {

// The Settings window: the General and Account panes it was given, its own Quick Entry pane (the recorder
// of the global shortcut, why the shortcut could not be taken or that this session has no global
// shortcuts, and whether the tray item shows), then the Notifications, Reminders Import, Calendar and
// Attachments panes it was given. Only tabs whose pane exists are offered, in that order; the chosen one is
// kept under "settingsTab" and a stored tab that is not offered opens the first. The window is made on first
// show and kept. Main thread only.
class SettingsWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QString selectedTabValue READ selectedTabValue NOTIFY selectedTabChanged)
    Q_PROPERTY(QObject* generalPane READ generalPane CONSTANT)
    Q_PROPERTY(QObject* accountPane READ accountPane CONSTANT)
    Q_PROPERTY(QObject* notificationsPane READ notificationsPane CONSTANT)
    Q_PROPERTY(QObject* remindersImportPane READ remindersImportPane CONSTANT)
    Q_PROPERTY(QObject* attachmentsPane READ attachmentsPane CONSTANT)
    Q_PROPERTY(QObject* calendarPane READ calendarPane CONSTANT)
    Q_PROPERTY(QString hotKeyLabel READ hotKeyLabel CONSTANT)
    Q_PROPERTY(QString recorderLabel READ recorderLabel NOTIFY hotKeyChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY hotKeyChanged)
    Q_PROPERTY(bool offersClear READ offersClear NOTIFY hotKeyChanged)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT)
    Q_PROPERTY(QString hotKeyError READ hotKeyError NOTIFY hotKeyChanged)
    Q_PROPERTY(bool hotKeyAvailable READ hotKeyAvailable CONSTANT)
    Q_PROPERTY(QString hotKeyNote READ hotKeyNote CONSTANT)
    Q_PROPERTY(QString menuBarExtraLabel READ menuBarExtraLabel CONSTANT)
    Q_PROPERTY(
        bool showMenuBarExtra READ showMenuBarExtra WRITE setShowMenuBarExtra NOTIFY showMenuBarExtraChanged)

public:
    static inline const QString tabKey = QStringLiteral("settingsTab");
    static inline const QString menuBarExtraKey = QStringLiteral("showMenuBarExtra");
    static QUrl source() { return QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Settings/SettingsWindow.qml")); }

    // The panes beside Quick Entry; a pane not given has no tab.
    struct Panes {
        std::unique_ptr<GeneralSettingsPane> general;
        std::unique_ptr<AccountSettingsPane> account;
        std::unique_ptr<NotificationSettingsPane> notifications;
        std::unique_ptr<RemindersImportPane> remindersImport;
        std::unique_ptr<AttachmentsPane> attachments;
        std::unique_ptr<CalendarPane> calendar;
    };

    SettingsWindow(GlobalHotKey& hotKey, std::shared_ptr<UserDefaults> defaults, Panes panes = {},
                   QObject* parent = nullptr);
    ~SettingsWindow() override;

    // The values of the tabs offered, in order.
    QStringList offeredTabs() const;
    QString selectedTabValue() const { return offeredTabs().value(selectedTab()); }
    GeneralSettingsPane* generalPane() const { return panes_.general.get(); }
    AccountSettingsPane* accountPane() const { return panes_.account.get(); }
    NotificationSettingsPane* notificationsPane() const { return panes_.notifications.get(); }
    RemindersImportPane* remindersImportPane() const { return panes_.remindersImport.get(); }
    AttachmentsPane* attachmentsPane() const { return panes_.attachments.get(); }
    CalendarPane* calendarPane() const { return panes_.calendar.get(); }

    QString title() const;
    int width() const { return 460; }
    QVariantList tabs() const;
    // The index of the chosen tab among those offered.
    int selectedTab() const;
    void selectTab(int index);
    // Opens the window, on the tab with that value when given (written first, as a menu would).
    void show(const std::optional<QString>& tab = std::nullopt);
    QQuickWindow* window() const { return window_; }

    QString hotKeyLabel() const;
    QString recorderLabel() const { return recording_.label(); }
    bool recording() const { return recording_.isRecording(); }
    bool offersClear() const { return hotKey_.isAvailable() && recording_.offersClear(); }
    QString clearLabel() const;
    QString hotKeyError() const { return hotKey_.registrationError().value_or(QString()); }
    bool hotKeyAvailable() const { return hotKey_.isAvailable(); }
    QString hotKeyNote() const;
    QString menuBarExtraLabel() const;
    bool showMenuBarExtra() const { return defaults_->boolValue(menuBarExtraKey).value_or(true); }
    void setShowMenuBarExtra(bool shows);

    // The recorder button: starts recording, or stops it. Does nothing where no global shortcut exists.
    Q_INVOKABLE void toggleRecording();
    Q_INVOKABLE void clearHotKey();
    // A key press while recording, with the toolkit's key code and modifiers; true when it was taken.
    Q_INVOKABLE bool recordKey(int key, int modifiers, const QString& text);
    // The pane leaves the screen: recording stops.
    Q_INVOKABLE void paneHidden() { recording_.stop(); }

    HotKeyRecording& recordingState() { return recording_; }

signals:
    void selectedTabChanged();
    void hotKeyChanged();
    void showMenuBarExtraChanged();

private:
    // The chosen pane came on screen: the window opened or reopened on it, or its tab was chosen while
    // the window shows. A pane that reads the desktop's state reads it again then.
    void paneOnScreen();

    GlobalHotKey& hotKey_;
    std::shared_ptr<UserDefaults> defaults_;
    HotKeyRecording recording_;
    Panes panes_;
    QQmlEngine engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace vorlenk
