#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace vorlenk {

// Why an intent did nothing; text() is what the caller shows the user.
class IntentError : public std::runtime_error {
public:
    enum class Case { workspaceUnavailable, nothingToAdd, taskVanished };

    explicit IntentError(Case which);

    Case which() const { return case_; }
    QString text() const { return text(case_); }
    static QString text(Case which);
    // The stable name a caller on the bus tells the cases apart by ("workspaceUnavailable", …).
    static QString toRaw(Case which);
    static std::optional<Case> fromRaw(const QString& raw);

private:
    Case case_;
};

} // namespace vorlenk
