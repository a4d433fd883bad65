#include "VorlenkCore/Mutations/ConversionRefusal.h"

namespace vorlenk {

QString description(ConversionRefusal refusal) {
    switch (refusal) {
    case ConversionRefusal::missing:
        return QStringLiteral("That row no longer exists");
    case ConversionRefusal::multiple:
        return QStringLiteral("Convert one row at a time");
    case ConversionRefusal::header:
        return QStringLiteral("Headers can't be converted");
    case ConversionRefusal::recurring:
        return QStringLiteral("Recurring tasks can't be converted");
    case ConversionRefusal::inactive:
        return QStringLiteral("Completed, logged and trashed rows can't be converted");
    }
    return {};
}

} // namespace vorlenk
