#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vorlenk {

// A gap so narrow that a new rank would need more digits than a rank may hold. Raised before any rank
// is returned, so nothing unreadable is ever stored.
class RankGenerationError : public std::exception {
public:
    explicit RankGenerationError(QString message)
        : message(std::move(message)), m_what(this->message.toUtf8()) {}

    QString message;

    const char* what() const noexcept override { return m_what.constData(); }
    bool operator==(const RankGenerationError& other) const { return message == other.message; }

private:
    QByteArray m_what;
};

} // namespace vorlenk
