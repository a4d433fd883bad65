#include "VorlenkIntents/IntentError.h"

#include "Platform/Util/RawTable.h"

#include <QCoreApplication>
#include <array>

namespace vorlenk {

IntentError::IntentError(Case which) : std::runtime_error(text(which).toStdString()), case_(which) {}

QString IntentError::text(Case which) {
    // The English text is its own key in the application's translations.
    switch (which) {
    case Case::workspaceUnavailable:
        return QCoreApplication::translate("IntentError", "Vorlenk could not open your workspace.");
    case Case::nothingToAdd:
        return QCoreApplication::translate("IntentError", "The title has no text to add.");
    case Case::taskVanished:
        return QCoreApplication::translate("IntentError", "That task no longer exists.");
    }
    return {};
}

namespace {

constexpr RawTable<IntentError::Case, 3> caseTexts{{
    {IntentError::Case::workspaceUnavailable, u"workspaceUnavailable"},
    {IntentError::Case::nothingToAdd, u"nothingToAdd"},
    {IntentError::Case::taskVanished, u"taskVanished"},
}};

} // namespace

QString IntentError::toRaw(Case which) {
    return rawOf(caseTexts, which);
}

std::optional<IntentError::Case> IntentError::fromRaw(const QString& raw) {
    return fromRawOf(caseTexts, raw);
}

} // namespace vorlenk
