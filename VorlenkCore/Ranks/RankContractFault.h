#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vorlenk {

// A broken precondition of rank generation (a count out of range, the precision limit). Nothing in the
// rank machinery catches it.
class RankContractFault : public std::exception {
public:
    explicit RankContractFault(QString message)
        : message(std::move(message)), m_what(this->message.toUtf8()) {}

    QString message;

    const char* what() const noexcept override { return m_what.constData(); }
    bool operator==(const RankContractFault& other) const { return message == other.message; }

private:
    QByteArray m_what;
};

} // namespace vorlenk
