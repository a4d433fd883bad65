#include "VorlenkIntents/IntentError.h"

#include <QCoreApplication>
#include <array>

namespace vorlenk {

namespace {

constexpr std::array allCases{IntentError::Case::workspaceUnavailable, IntentError::Case::nothingToAdd,
                              IntentError::Case::taskVanished};

} // namespace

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

QString IntentError::toRaw(Case which) {
    switch (which) {
    case Case::workspaceUnavailable:
        return QStringLiteral("workspaceUnavailable");
    case Case::nothingToAdd:
        return QStringLiteral("nothingToAdd");
    case Case::taskVanished:
        return QStringLiteral("taskVanished");
    }
    return {};
}

std::optional<IntentError::Case> IntentError::fromRaw(const QString& raw) {
    for (const Case which : allCases)
        if (toRaw(which) == raw)
            return which;
    return std::nullopt;
}

} // namespace vorlenk
