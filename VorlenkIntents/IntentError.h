#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace vorlenk {

// Why an intent did nothing; text() is what the caller shows the user. The workspace's own failures carry
// their reason (WorkspaceFailure's words), which the text ends with.
class IntentError : public std::runtime_error {
public:
    enum class Case { workspaceUnavailable, nothingToAdd, taskVanished, writeFailed };

    explicit IntentError(Case which, std::optional<QString> reason = std::nullopt);

    Case which() const { return case_; }
    const std::optional<QString>& reason() const { return reason_; }
    QString text() const { return text(case_, reason_); }
    static QString text(Case which, const std::optional<QString>& reason = std::nullopt);
    // The stable name a caller on the bus tells the cases apart by ("workspaceUnavailable", …).
    static QString toRaw(Case which);
    static std::optional<Case> fromRaw(const QString& raw);

private:
    Case case_;
    std::optional<QString> reason_;
};

} // namespace vorlenk
