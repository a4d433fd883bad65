/*
 * Hands a folder's tree to uid and gid 65534, then lowers the effective ids until destruction;
 * failed calls are reported as test failures without stopping the test.
 */
#include "support/UnprivilegedScope.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vorlenk::test {

namespace {

constexpr uid_t nobody = 65534;

void handOver(const QString& path) {
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0) << path.toStdString();
}

} // namespace

UnprivilegedScope::UnprivilegedScope(const QString& folder) {
    if (geteuid() != 0)
        return;
    handOver(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        handOver(it.next());
    // The group goes first, as changing it needs the root user id; the destructor therefore
    // regains the user first.
    EXPECT_EQ(setegid(nobody), 0);
    EXPECT_EQ(seteuid(nobody), 0);
    switched_ = true;
}

UnprivilegedScope::~UnprivilegedScope() {
    if (!switched_)
        return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
}

} // namespace vorlenk::test
