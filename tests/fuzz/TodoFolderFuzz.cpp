// A to-do list folder holding one file of any bytes: reading never fails, and completing each open
// to-do either is refused with the file left byte for byte, or leaves a calendar that reads back with
// that to-do completed. A file is never emptied or cut short.
#include "FuzzInput.h"
#include "Platform/Calendar/TodoFolder.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What is skipped or cut off is logged; millions of runs need no such lines.
    static const bool quiet = (QLoggingCategory::setFilterRules(QStringLiteral("vorlenk.*=false")), true);
    (void)quiet;
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static QTemporaryDir root;
    const QString list = QStringLiteral("list");
    QDir(root.path()).mkpath(list);
    const QString path = root.filePath(QStringLiteral("list/item.ics"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    const TodoFolder folder(root.path());
    static const QTimeZone berlin("Europe/Berlin");
    const std::vector<TodoItem> open = folder.openItems(list, berlin);
    fuzz::require(open.size() <= 1, "one file holds one to-do", input);
    if (open.empty())
        return 0;
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0), QTimeZone::utc());
    bool completed = true;
    try {
        folder.complete(open.front().itemId, now);
    } catch (const TodoFolder::Error&) {
        completed = false;
    }
    QFile file(path);
    fuzz::require(file.open(QIODevice::ReadOnly), "the file is still there", input);
    const QByteArray after = file.readAll();
    if (!completed) {
        fuzz::require(after == bytes, "a refused write leaves the file as it was", input);
        return 0;
    }
    fuzz::require(after.contains("BEGIN:VCALENDAR") && after.contains("END:VCALENDAR"),
                  "a completed to-do is written as a whole calendar", input);
    fuzz::require(folder.openItems(list, berlin).empty(), "the completed to-do is no longer open", input);
    return 0;
}
