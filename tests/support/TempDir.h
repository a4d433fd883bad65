#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vorlenk::test {

// A private folder removed at the end of the test; files placed in it are real files on disk.
class TempDir {
public:
    // A folder that could not be made (a full disk) ends the run: its paths would be empty, and an empty
    // path is the working folder, which a test clearing "its" folder would then delete.
    TempDir() {
        if (!dir_.isValid())
            qFatal("Could not make a temporary folder: %s", qUtf8Printable(dir_.errorString()));
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace vorlenk::test
