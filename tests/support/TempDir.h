#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vorlenk::test {

// A private folder removed at the end of the test; files placed in it are real files on disk.
class TempDir {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace vorlenk::test
