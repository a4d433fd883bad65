/*
 * Builds the user's sentence for a failed intent from its case and optional reason, and keeps a
 * separate untranslated name for each case. The sentence is made once for what() at construction
 * and again whenever text() is called, so the two can differ if the language changes in between.
 */
#include "VorlenkIntents/IntentError.h"

#include "Platform/Util/RawTable.h"

#include <QCoreApplication>
#include <array>

namespace vorlenk {

// The base class is initialised before the members, so the text is made from the parameters and
// not from case_ and reason_. For the same cause the reason is moved only in the last initialiser,
// after the text has read it.
IntentError::IntentError(Case which, std::optional<QString> reason)
    : std::runtime_error(text(which, reason).toStdString()), case_(which), reason_(std::move(reason)) {}

QString IntentError::text(Case which, const std::optional<QString>& reason) {
    // The English text is its own key in the application's translations.
    switch (which) {
    case Case::workspaceUnavailable:
        if (reason)
            return QCoreApplication::translate("IntentError", "The workspace cannot be opened: %1.")
                .arg(*reason);
        return QCoreApplication::translate("IntentError", "Vorlenk could not open your workspace.");
    case Case::nothingToAdd:
        return QCoreApplication::translate("IntentError", "The title has no text to add.");
    case Case::taskVanished:
        return QCoreApplication::translate("IntentError", "That task no longer exists.");
    case Case::writeFailed:
        // The reason replaces %1 and the pattern adds the full stop: "disk full" gives "The task
        // could not be saved: disk full."
        if (reason)
            return QCoreApplication::translate("IntentError", "The task could not be saved: %1.")
                .arg(*reason);
        return QCoreApplication::translate("IntentError", "The task could not be saved.");
    }
    return {};
}

namespace {

constexpr RawTable<IntentError::Case, 4> caseTexts{{
    {IntentError::Case::workspaceUnavailable, u"workspaceUnavailable"},
    {IntentError::Case::nothingToAdd, u"nothingToAdd"},
    {IntentError::Case::taskVanished, u"taskVanished"},
    {IntentError::Case::writeFailed, u"writeFailed"},
}};

} // namespace

QString IntentError::toRaw(Case which) {
    return rawOf(caseTexts, which);
}

std::optional<IntentError::Case> IntentError::fromRaw(const QString& raw) {
    return fromRawOf(caseTexts, raw);
}

} // namespace vorlenk
