#pragma once

#include "VorlenkCore/Settings/RemindersImportSettingsStore.h"
#include "VorlenkUI/Settings/RemindersImporting.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The Reminders Import pane of the Settings window: the switch of the import (which asks for access
// when switched on and, once granted, loads the lists and imports at once), the list to read (with
// "None" first and a way to make a list named after the product when none has exactly that name), and
// what happens to a reminder once imported. Denied access replaces the list sections with a note (and
// the way into the desktop's settings when the host has one). Every choice goes straight into the
// settings store; the pane keeps only its copies of the permission, the lists last read and the last
// failure, all fresh for each pane. Main thread only.
class RemindersImportPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QString toggleTitle READ toggleTitle CONSTANT)
    Q_PROPERTY(bool toggleOn READ toggleOn WRITE setToggleOn NOTIFY changed)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(bool showsDenied READ showsDenied NOTIFY changed)
    Q_PROPERTY(QString deniedNote READ deniedNote CONSTANT)
    Q_PROPERTY(bool showsOpenSettings READ showsOpenSettings NOTIFY changed)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)
    Q_PROPERTY(bool showsListSections READ showsListSections NOTIFY changed)
    Q_PROPERTY(QString listLabel READ listLabel CONSTANT)
    Q_PROPERTY(QStringList listOptions READ listOptions NOTIFY changed)
    Q_PROPERTY(int selectedList READ selectedList NOTIFY changed)
    Q_PROPERTY(bool showsCreateList READ showsCreateList NOTIFY changed)
    Q_PROPERTY(QString createListTitle READ createListTitle CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureText NOTIFY changed)
    Q_PROPERTY(QString listFooter READ listFooter CONSTANT)
    Q_PROPERTY(QString afterImportLabel READ afterImportLabel CONSTANT)
    Q_PROPERTY(QStringList afterImportOptions READ afterImportOptions CONSTANT)
    Q_PROPERTY(int selectedAfterImport READ selectedAfterImport NOTIFY changed)
    Q_PROPERTY(QString afterImportFooter READ afterImportFooter CONSTANT)

public:
    static inline const QString productListTitle = QStringLiteral("Vorlenk");

    // `openSystemSettings` empty: nothing to open, and no button.
    RemindersImportPaneModel(RemindersImportSettingsStore& settings, RemindersImporting& importer,
                             std::function<void()> openSystemSettings, QObject* parent = nullptr);

    ReminderAccess access() const { return access_; }
    const std::vector<ReminderList>& lists() const { return lists_; }
    const std::optional<QString>& failure() const { return failureMessage_; }

    bool toggleOn() const;
    void setToggleOn(bool on);
    bool showsDenied() const { return access_ == ReminderAccess::denied; }
    bool showsOpenSettings() const { return showsDenied() && bool(openSystemSettings_); }
    bool showsListSections() const { return !showsDenied() && settings_.isEnabled(); }
    // "None", then each list: its title, with its account in brackets when it has one.
    QStringList listOptions() const;
    // The chosen list's position among the options; 0 ("None") when none is chosen or it is not loaded.
    int selectedList() const;
    bool showsCreateList() const;
    QStringList afterImportOptions() const;
    // -1 when the stored choice is one the picker does not offer.
    int selectedAfterImport() const;

    QString toggleTitle() const;
    QString hint() const;
    QString deniedNote() const;
    QString openSettingsTitle() const;
    QString listLabel() const;
    QString createListTitle() const;
    QString listFooter() const;
    QString afterImportLabel() const;
    QString afterImportFooter() const;

    // Reads the permission; with access, loads the lists, drops a chosen list that is gone, and then
    // imports (importNow) or clears the failure.
    QCoro::Task<> refresh(bool importNow);
    // The pane came on screen.
    Q_INVOKABLE void paneShown() { refresh(false); }
    // The list picker: the option at that position ("None" is 0); starts an import after every choice.
    QCoro::Task<> chooseList(int option);
    Q_INVOKABLE void startChooseList(int option) { chooseList(option); }
    QCoro::Task<> createList();
    Q_INVOKABLE void startCreateList() { createList(); }
    Q_INVOKABLE void chooseAfterImport(int option);
    Q_INVOKABLE void openSystemSettings();

signals:
    void changed();

private:
    QString failureText() const { return failureMessage_.value_or(QString()); }
    void setAccess(ReminderAccess access);
    void setFailure(std::optional<QString> message);
    QCoro::Task<> runImport();

    RemindersImportSettingsStore& settings_;
    RemindersImporting& importer_;
    std::function<void()> openSystemSettings_;
    ReminderAccess access_ = ReminderAccess::notDetermined;
    std::vector<ReminderList> lists_;
    std::optional<QString> failureMessage_;
};

} // namespace vorlenk
