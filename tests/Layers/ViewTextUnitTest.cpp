#include "LayerTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Text sized in points scales with the desktop's resolution while the rest of a view is laid out in
// pixels, so a view sized in both draws its texts out of step with each other: every view takes its
// sizes in pixels from the chrome's named fonts.
TEST(ViewTextUnitTest, NoViewOfTheTreeSizesTextInPoints) {
    const QString root = QStringLiteral(VORLENK_SOURCE_DIR);
    const LayerTable table = LayerTable::read(root + QStringLiteral("/cmake/Layers.txt"));
    static const QRegularExpression points(QStringLiteral(R"re(\bpointSize\b)re"));
    const QDir base(root);
    int views = 0;
    for (const QString& module : table.modules()) {
        QDirIterator files(base.filePath(module), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++views;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype number = 0; number < lines.size(); ++number) {
                const QString code = lines[number].section(QStringLiteral("//"), 0, 0);
                if (points.match(code).hasMatch())
                    ADD_FAILURE() << base.relativeFilePath(file.fileName()).toStdString() << ":" << number + 1
                                  << ": " << lines[number].trimmed().toStdString();
            }
        }
    }
    // The walk found the views at all.
    EXPECT_GT(views, 100);
}

} // namespace
} // namespace vorlenk::test
