#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlenk {

namespace {

void makeFolder(const QString& path) {
    // mkpath succeeds for a folder that already exists and fails when a file stands anywhere on the way.
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
        throw WorkspaceFolderError(path);
}

// Without a data folder the paths would silently land in the working directory.
void requireRoot(const QString& dataRoot) {
    if (dataRoot.isEmpty())
        throw WorkspaceFolderError(dataRoot);
}

} // namespace

WorkspaceFolderError::WorkspaceFolderError(QString path)
    : std::runtime_error(QStringLiteral("Could not create the folder %1").arg(path).toStdString()),
      path_(std::move(path)) {}

WorkspaceFolders::WorkspaceFolders(QString dataRoot) : dataRoot_(std::move(dataRoot)) {}

WorkspaceFolders WorkspaceFolders::standard() {
    // The generic location plus our own folder name is ~/.local/share/Vorlenk whatever organisation or
    // application name the process has set.
    return WorkspaceFolders(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString WorkspaceFolders::workspaceFolder(APIEnvironment environment) const {
    return QDir(dataRoot_).filePath(QString::fromLatin1(productFolderName) + u'/' + toRaw(environment));
}

QString WorkspaceFolders::databasePath(APIEnvironment environment) const {
    requireRoot(dataRoot_);
    const QString folder = workspaceFolder(environment);
    makeFolder(folder);
    return QDir(folder).filePath(QString::fromLatin1(databaseFileName));
}

QString WorkspaceFolders::attachmentsPath(APIEnvironment environment) const {
    requireRoot(dataRoot_);
    const QString folder =
        QDir(workspaceFolder(environment)).filePath(QString::fromLatin1(attachmentsFolderName));
    makeFolder(folder);
    return folder;
}

} // namespace vorlenk
