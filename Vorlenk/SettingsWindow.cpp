#include "Vorlenk/SettingsWindow.h"

#include "Platform/HotKey/X11KeyTable.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Model/UiText.h"

#include <QAccessible>
#include <QApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>
#include <QVariantMap>
#include <stdexcept>

namespace vorlenk {

SettingsWindow::SettingsWindow(GlobalHotKey& hotKey, std::shared_ptr<UserDefaults> defaults, Panes panes,
                               QObject* parent)
    : SettingsWindowModel(parent), hotKey_(hotKey), defaults_(std::move(defaults)), recording_(hotKey),
      panes_(std::move(panes)) {
    connect(&recording_, &HotKeyRecording::recordingChanged, this, &SettingsWindow::hotKeyChanged);
    connect(&hotKey, &GlobalHotKey::specChanged, this, &SettingsWindow::hotKeyChanged);
    connect(&hotKey, &GlobalHotKey::registrationErrorChanged, this, &SettingsWindow::hotKeyChanged);
    connect(&hotKey, &GlobalHotKey::availabilityChanged, this, &SettingsWindow::hotKeyChanged);
    connect(this, &SettingsWindow::selectedTabChanged, this, [this] {
        if (window_ && window_->isVisible())
            paneOnScreen();
    });
}

SettingsWindow::~SettingsWindow() {
    delete window_.data();
}

QStringList SettingsWindow::offeredTabs() const {
    QStringList tabs;
    if (panes_.general)
        tabs.append(QStringLiteral("general"));
    if (panes_.account)
        tabs.append(QStringLiteral("account"));
    tabs.append(QStringLiteral("quickEntry"));
    if (panes_.notifications)
        tabs.append(QStringLiteral("notifications"));
    if (panes_.remindersImport)
        tabs.append(QStringLiteral("remindersImport"));
    if (panes_.calendar)
        tabs.append(QStringLiteral("calendar"));
    if (panes_.attachments)
        tabs.append(QStringLiteral("attachments"));
    return tabs;
}

QString SettingsWindow::title() const {
    return uiText("settings.title", "Settings");
}

QVariantList SettingsWindow::tabs() const {
    QVariantList list;
    for (const QString& value : offeredTabs()) {
        QString title = value;
        if (value == QLatin1String("general"))
            title = uiText("settings.general", "General");
        else if (value == QLatin1String("account"))
            title = uiText("settings.account", "Account");
        else if (value == QLatin1String("notifications"))
            title = uiText("settings.notifications", "Notifications");
        else if (value == QLatin1String("remindersImport"))
            title = uiText("settings.remindersImport", "Reminders Import");
        else if (value == QLatin1String("calendar"))
            title = uiText("settings.calendar", "Calendar");
        else if (value == QLatin1String("attachments"))
            title = uiText("settings.attachments", "Attachments");
        else if (value == QLatin1String("quickEntry"))
            title = uiText("settings.quickEntry", "Quick Entry");
        list.append(QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("title"), title}});
    }
    return list;
}

int SettingsWindow::selectedTab() const {
    const QString stored = defaults_->stringValue(tabKey).value_or(QStringLiteral("general"));
    return std::max(0, static_cast<int>(offeredTabs().indexOf(stored)));
}

void SettingsWindow::selectTab(int index) {
    const QStringList tabs = offeredTabs();
    if (index < 0 || index >= tabs.size() || index == selectedTab())
        return;
    defaults_->set(tabKey, tabs[index]);
    emit selectedTabChanged();
}

void SettingsWindow::show(const std::optional<QString>& tab) {
    if (tab) {
        defaults_->set(tabKey, *tab);
        emit selectedTabChanged();
    }
    const bool reopened = window_ != nullptr;
    if (!window_) {
        engine_ = std::make_unique<QQmlEngine>();
        ViewModules::prepare(*engine_);
        QQmlComponent component(engine_.get(), source());
        QObject* made = component.createWithInitialProperties(
            {{QStringLiteral("settings"), QVariant::fromValue<QObject*>(this)}});
        window_ = qobject_cast<QQuickWindow*>(made);
        if (!window_) {
            delete made;
            throw std::runtime_error(component.errorString().toStdString());
        }
        AppliedAppearance::adopt(window_);
        // Closing the window only hides it, so its panes are not made again when it reopens.
        connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                paneOnScreen();
        });
        connect(window_, &QWindow::activeChanged, this, [this] {
            if (tellsWhenActive_ && window_->isActive()) {
                tellsWhenActive_ = false;
                tellFocused();
            }
        });
        placeFirst();
    }
    window_->show();
    window_->raise();
    window_->requestActivate();
    if (!reopened)
        return;
    if (window_->isActive())
        tellFocused();
    else
        tellsWhenActive_ = true;
}

void SettingsWindow::tellFocused() {
    if (!QAccessible::isActive())
        return;
    QObject* focused = window_->activeFocusItem();
    QAccessibleEvent event(focused ? focused : static_cast<QObject*>(window_.data()), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void SettingsWindow::placeFirst() {
    const std::optional<QRect> over = mainWindowFrame_ ? mainWindowFrame_() : std::nullopt;
    QScreen* screen = over ? QGuiApplication::screenAt(over->center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window_->setScreen(screen);
    window_->setPosition(
        SettingsWindowPlacement::firstTopLeft(window_->size(), over, screen->availableGeometry()));
}

void SettingsWindow::paneOnScreen() {
    // Calendars added or removed, or access changed, while the pane was away are shown now.
    if (panes_.calendar && selectedTabValue() == QLatin1String("calendar"))
        panes_.calendar->paneShown();
}

QString SettingsWindow::hotKeyLabel() const {
    return uiText("settings.quickEntry.hotKey", "Quick entry shortcut");
}

QString SettingsWindow::clearLabel() const {
    return uiText("settings.quickEntry.clear", "Remove Shortcut");
}

QString SettingsWindow::hotKeyNote() const {
    if (!hotKey_.isAvailable())
        return uiText(
            "settings.quickEntry.unavailable",
            "This desktop does not let applications take a shortcut for the whole desktop: bind one "
            "to the command “vorlenk quick-entry” in your desktop's keyboard settings.");
    return uiText(
        "settings.quickEntry.inputSourceNote",
        "The shortcut follows the key positions of a US keyboard layout, whatever input source is active.");
}

QString SettingsWindow::menuBarExtraLabel() const {
    return uiText("settings.quickEntry.menuBarExtra", "Show Vorlenk in the system tray");
}

void SettingsWindow::setShowMenuBarExtra(bool shows) {
    if (shows == showMenuBarExtra())
        return;
    defaults_->set(menuBarExtraKey, shows);
    emit showMenuBarExtraChanged();
}

void SettingsWindow::toggleRecording() {
    if (recording_.isRecording())
        recording_.stop();
    else if (hotKey_.isAvailable())
        recording_.start();
}

void SettingsWindow::clearHotKey() {
    recording_.clear();
}

bool SettingsWindow::recordKey(int key, int modifiers, const QString& text) {
    if (!recording_.isRecording())
        return false;
    // A modifier pressed on its own is the start of a combination, not a key.
    for (const int modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Super_L,
                               Qt::Key_Super_R, Qt::Key_AltGr, Qt::Key_CapsLock})
        if (key == modifier)
            return true;
    HotKeyRecording::Press press;
    if (const auto keySym = X11KeyTable::keySymForQtKey(key))
        press.keyCode = X11KeyTable::keyCode(*keySym);
    const Qt::KeyboardModifiers flags(modifiers);
    press.carbonModifiers = (flags.testFlag(Qt::ControlModifier) ? HotKeySpec::commandBit : 0) |
                            (flags.testFlag(Qt::ShiftModifier) ? HotKeySpec::shiftBit : 0) |
                            (flags.testFlag(Qt::AltModifier) ? HotKeySpec::optionBit : 0) |
                            (flags.testFlag(Qt::MetaModifier) ? HotKeySpec::controlBit : 0);
    // Modifier keys alone and dead keys carry no key of their own.
    press.hasCharacters = press.keyCode.has_value() || !text.isEmpty();
    if (recording_.handle(press) == HotKeyRecording::Outcome::refused)
        QApplication::beep();
    return true;
}

} // namespace vorlenk

#include "moc_SettingsWindow.cpp"
