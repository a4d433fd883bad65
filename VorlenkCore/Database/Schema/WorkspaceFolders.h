#pragma once

#include "VorlenkCore/Database/Schema/APIEnvironment.h"

#include <QString>
#include <stdexcept>

namespace vorlenk {

// A workspace folder could not be found or made; names the folder.
class WorkspaceFolderError : public std::runtime_error {
public:
    explicit WorkspaceFolderError(QString path);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// Where each environment keeps its local workspace: <data root>/"Vorlenk"/<environment>/ holding
// "vorlenk.sqlite" (with its write-ahead-log companions) and "Attachments". The data root is injected so
// tests and sandboxed callers use a folder of their own.
class WorkspaceFolders {
public:
    static constexpr auto productFolderName = "Vorlenk";
    static constexpr auto databaseFileName = "vorlenk.sqlite";
    static constexpr auto attachmentsFolderName = "Attachments";
    // Files written whole beside the workspace: the schedule of notifications handed to the desktop and the
    // answers kept for keyed adds.
    static constexpr auto notificationScheduleFileName = "notifications.json";
    static constexpr auto automationAnswersFileName = "automation-answers.json";

    // dataRoot plays the part of the user's application-data folder; it is made when missing.
    explicit WorkspaceFolders(QString dataRoot);
    // The user's data folder (XDG data home, ~/.local/share).
    static WorkspaceFolders standard();

    const QString& dataRoot() const { return dataRoot_; }
    // Pure: nothing is touched on disk.
    QString workspaceFolder(APIEnvironment environment) const;

    // Makes the environment's folder and returns the database file path (the file itself is left to
    // the database to create). Throws WorkspaceFolderError.
    QString databasePath(APIEnvironment environment) const;
    // Makes and returns the environment's attachments folder. Throws WorkspaceFolderError.
    QString attachmentsPath(APIEnvironment environment) const;

private:
    QString dataRoot_;
};

} // namespace vorlenk
