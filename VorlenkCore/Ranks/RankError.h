#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

namespace vorlenk {

// Bad input to rank placement, or a gap that cannot be used. Callers tell the codes apart: the resolver
// retries a bucket mismatch from the lower bound alone and falls back to another slot on an unknown row.
class RankError : public std::exception {
public:
    enum class Code { invalidRank, emptyGap, bucketMismatch, unknownRow };

    RankError(Code code, QString message);

    Code code;
    QString message;

    // The code's raw text, ": ", then the message.
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const RankError& other) const { return code == other.code && message == other.message; }

    static QString toRaw(Code code);
    static std::optional<Code> codeFromRaw(QStringView raw);

private:
    QByteArray m_what;
};

size_t qHash(const RankError& error, size_t seed = 0);

} // namespace vorlenk
