#pragma once

#include <QString>

namespace vorlenk {

// Undo names of commands that carry a count or a name, localized through the one text lookup.
struct ActionName {
    static QString completeTasks(qint64 count);
    static QString cutTasks(qint64 count);
    static QString deleteArea(const QString& name);
    static QString deleteCollection(const QString& name);
    static QString flagTasks(qint64 count);
    static QString moveTo(const QString& name);
    static QString trashProject(const QString& name);

    // A looked-up text in the plural form of the count, with the count filled in.
    static QString counted(const char* key, const char* englishDefault, qint64 count);
    // A looked-up text with "%@" replaced by the text.
    static QString named(const char* key, const char* englishDefault, const QString& text);
};

} // namespace vorlenk
