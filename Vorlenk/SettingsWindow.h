#pragma once

#include "Vorlenk/HotKeys/GlobalHotKey.h"
#include "Vorlenk/HotKeys/HotKeyRecording.h"
#include "VorlenkUI/Settings/SettingsWindowModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The Settings window: the General and Account panes it was given, its own Quick Entry pane (the recorder
// of the global shortcut, why the shortcut could not be taken or that this session has no global
// shortcuts, and whether the tray item shows), then the Notifications, Reminders Import, Calendar and
// Attachments panes it was given. Only tabs whose pane exists are offered, in that order; the chosen one is
// kept under "settingsTab" and a stored tab that is not offered opens the first. The window is made on first
// show and kept. Main thread only.
class SettingsWindow : public SettingsWindowModel {
    Q_OBJECT

public:
    static inline const QString tabKey = QStringLiteral("settingsTab");
    static inline const QString menuBarExtraKey = QStringLiteral("showMenuBarExtra");
    static QUrl source() { return QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Settings/SettingsWindow.qml")); }

    // The panes beside Quick Entry; a pane not given has no tab.
    struct Panes {
        std::unique_ptr<GeneralSettingsPaneModel> general;
        std::unique_ptr<AccountSettingsPaneModel> account;
        std::unique_ptr<NotificationSettingsPaneModel> notifications;
        std::unique_ptr<RemindersImportPaneModel> remindersImport;
        std::unique_ptr<AttachmentsPaneModel> attachments;
        std::unique_ptr<CalendarPaneModel> calendar;
    };

    SettingsWindow(GlobalHotKey& hotKey, std::shared_ptr<UserDefaults> defaults, Panes panes = {},
                   QObject* parent = nullptr);
    ~SettingsWindow() override;

    // The values of the tabs offered, in order.
    QStringList offeredTabs() const;
    QString selectedTabValue() const override { return offeredTabs().value(selectedTab()); }
    GeneralSettingsPaneModel* generalPane() const override { return panes_.general.get(); }
    AccountSettingsPaneModel* accountPane() const override { return panes_.account.get(); }
    NotificationSettingsPaneModel* notificationsPane() const override { return panes_.notifications.get(); }
    RemindersImportPaneModel* remindersImportPane() const override { return panes_.remindersImport.get(); }
    AttachmentsPaneModel* attachmentsPane() const override { return panes_.attachments.get(); }
    CalendarPaneModel* calendarPane() const override { return panes_.calendar.get(); }

    QString title() const override;
    int width() const override { return 460; }
    QVariantList tabs() const override;
    // The index of the chosen tab among those offered.
    int selectedTab() const override;
    void selectTab(int index) override;
    // Opens the window, on the tab with that value when given (written first, as a menu would). Made on
    // the first show, centred over the main window (else on the screen) and kept clear of the desktop's
    // panels; shown again where it was left.
    void show(const std::optional<QString>& tab = std::nullopt);
    // The main window's frame while it is on screen; none otherwise.
    void setMainWindowFrame(std::function<std::optional<QRect>()> frame) {
        mainWindowFrame_ = std::move(frame);
    }
    QQuickWindow* window() const { return window_; }

    QString hotKeyLabel() const override;
    QString recorderLabel() const override { return recording_.label(); }
    bool recording() const override { return recording_.isRecording(); }
    bool offersClear() const override { return hotKey_.isAvailable() && recording_.offersClear(); }
    QString clearLabel() const override;
    QString hotKeyError() const override { return hotKey_.registrationError().value_or(QString()); }
    bool hotKeyAvailable() const override { return hotKey_.isAvailable(); }
    QString hotKeyNote() const override;
    QString menuBarExtraLabel() const override;
    bool showMenuBarExtra() const override { return defaults_->boolValue(menuBarExtraKey).value_or(true); }
    void setShowMenuBarExtra(bool shows) override;

    // The recorder button: starts recording, or stops it. Does nothing where no global shortcut exists.
    void toggleRecording() override;
    void clearHotKey() override;
    // A key press while recording, with the toolkit's key code and modifiers; true when it was taken.
    bool recordKey(int key, int modifiers, const QString& text) override;
    // The pane leaves the screen: recording stops.
    void paneHidden() override { recording_.stop(); }

    HotKeyRecording& recordingState() { return recording_; }

private:
    // The chosen pane came on screen: the window opened or reopened on it, or its tab was chosen while
    // the window shows. A pane that reads the desktop's state reads it again then.
    void paneOnScreen();
    void placeFirst();
    // A screen reader hears the window each time it opens: its toolkit tells it only when the focus
    // moves, which it does not when the window comes back on the control it left with.
    void tellFocused();

    GlobalHotKey& hotKey_;
    std::shared_ptr<UserDefaults> defaults_;
    HotKeyRecording recording_;
    Panes panes_;
    // Made with the window, the first time it shows: a start shows no settings.
    std::unique_ptr<QQmlEngine> engine_;
    QPointer<QQuickWindow> window_;
    // Shown again and not yet active: the reader is told once it is.
    bool tellsWhenActive_ = false;
    std::function<std::optional<QRect>()> mainWindowFrame_;
};

} // namespace vorlenk
