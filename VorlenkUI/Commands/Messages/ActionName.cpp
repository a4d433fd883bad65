#include "VorlenkUI/Commands/Messages/ActionName.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString ActionName::counted(const char* key, const char* englishDefault, qint64 count) {
    return uiCounted(key, englishDefault, count);
}

QString ActionName::named(const char* key, const char* englishDefault, const QString& text) {
    return uiText(key, englishDefault).replace(QStringLiteral("%@"), text);
}

QString ActionName::completeTasks(qint64 count) {
    return counted("action.completeTasks", "Complete %lld Tasks", count);
}

QString ActionName::cutTasks(qint64 count) {
    if (count == 1)
        return uiText("action.cutTask", "Cut Task");
    return counted("action.cutTasks", "Cut %lld Tasks", count);
}

QString ActionName::deleteArea(const QString& name) {
    return named("action.deleteArea", "Delete %@", name);
}

QString ActionName::deleteCollection(const QString& name) {
    return named("action.deleteCollection", "Delete %@", name);
}

QString ActionName::flagTasks(qint64 count) {
    return counted("action.flagTasks", "Flag %lld Tasks", count);
}

QString ActionName::moveTo(const QString& name) {
    return named("action.moveTo", "Move to %@", name);
}

QString ActionName::trashProject(const QString& name) {
    return named("action.trashProject", "Move %@ to Trash", name);
}

} // namespace vorlenk
