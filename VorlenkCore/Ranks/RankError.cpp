/*
 * Builds rank errors with a ready what() text, and converts their codes to and from text.
 */
#include "VorlenkCore/Ranks/RankError.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

// m_what is initialised last because description() reads the code and message members. Changing
// message later does not update what().
RankError::RankError(Code code, QString message)
    : code(code), message(std::move(message)), m_what(description().toUtf8()) {}

QString RankError::description() const {
    return toRaw(code) + QStringLiteral(": ") + message;
}

namespace {

constexpr RawTable<RankError::Code, 4> codeTexts{{
    {RankError::Code::invalidRank, u"invalidRank"},
    {RankError::Code::emptyGap, u"emptyGap"},
    {RankError::Code::bucketMismatch, u"bucketMismatch"},
    {RankError::Code::unknownRow, u"unknownRow"},
}};

} // namespace

QString RankError::toRaw(Code code) {
    return rawOf(codeTexts, code);
}

std::optional<RankError::Code> RankError::codeFromRaw(QStringView raw) {
    return fromRawOf(codeTexts, raw);
}

// Covers the same two fields as operator==.
size_t qHash(const RankError& error, size_t seed) {
    return qHashMulti(seed, RankError::toRaw(error.code), error.message);
}

} // namespace vorlenk
