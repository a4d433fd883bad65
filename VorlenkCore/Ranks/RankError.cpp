#include "VorlenkCore/Ranks/RankError.h"

#include <QHashFunctions>

namespace vorlenk {

RankError::RankError(Code code, QString message)
    : code(code), message(std::move(message)), m_what(description().toUtf8()) {}

QString RankError::description() const {
    return toRaw(code) + QStringLiteral(": ") + message;
}

QString RankError::toRaw(Code code) {
    switch (code) {
    case Code::invalidRank:
        return QStringLiteral("invalidRank");
    case Code::emptyGap:
        return QStringLiteral("emptyGap");
    case Code::bucketMismatch:
        return QStringLiteral("bucketMismatch");
    case Code::unknownRow:
        return QStringLiteral("unknownRow");
    }
    return {};
}

std::optional<RankError::Code> RankError::codeFromRaw(QStringView raw) {
    for (Code code : {Code::invalidRank, Code::emptyGap, Code::bucketMismatch, Code::unknownRow}) {
        if (raw == toRaw(code))
            return code;
    }
    return std::nullopt;
}

size_t qHash(const RankError& error, size_t seed) {
    return qHashMulti(seed, RankError::toRaw(error.code), error.message);
}

} // namespace vorlenk
