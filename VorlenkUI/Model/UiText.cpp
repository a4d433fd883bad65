#include "VorlenkUI/Model/UiText.h"

#include <QCoreApplication>

namespace vorlenk {

QString uiText(const char* key, const char* englishDefault) {
    const QString translated = QCoreApplication::translate("Vorlenk", key);
    if (translated == QLatin1String(key))
        return QString::fromUtf8(englishDefault);
    return translated;
}

} // namespace vorlenk
