// Strict JSON read, written canonically and read again: the second reading is the first value with every
// number of the same kind (integer text stays integer, floating point stays floating point, but for whole
// numbers below 10^15, which are written as integers), and the canonical text writes itself. Free-form
// values read back from what they write.
#include "FuzzInput.h"
#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

#include <cmath>

namespace {

using namespace vorlenk;

// Equal values of equal kinds all the way down, `a` read back from what `b` wrote: the one change of
// kind allowed is the canonical one, a whole floating-point number below 10^15 written as an integer.
bool sameShape(const JsonValue& a, const JsonValue& b) {
    if (a.type() == JsonValue::Type::Integer && b.type() == JsonValue::Type::Double) {
        const double number = b.toDouble();
        return std::trunc(number) == number && std::fabs(number) < 1e15 && a == b;
    }
    if (a.type() != b.type())
        return false;
    if (a.isArray()) {
        const JsonArray& x = a.toArray();
        const JsonArray& y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameShape(x.at(i), y.at(i)))
                return false;
        return true;
    }
    if (a.isObject()) {
        const JsonObject& x = a.toObject();
        const JsonObject& y = b.toObject();
        if (x.size() != y.size())
            return false;
        for (const JsonMember& member : x)
            if (!y.contains(member.key) || !sameShape(member.value, y.value(member.key)))
                return false;
        return true;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    JsonValue value;
    try {
        value = CanonicalJson::parse(QByteArrayView(data, qsizetype(size)));
    } catch (const JsonError&) {
        return 0;
    }
    const QByteArray canonical = CanonicalJson::write(value);
    const JsonValue again = CanonicalJson::parse(QByteArrayView(canonical));
    fuzz::require(sameShape(again, value), "canonical text reads as the same value of the same kinds", input);
    fuzz::require(CanonicalJson::write(again) == canonical, "canonical text writes itself", input);

    if (const std::optional<AnyJSON> free = AnyJSON::fromJsonString(input)) {
        const QString written = free->jsonString();
        const std::optional<AnyJSON> back = AnyJSON::fromJsonString(written);
        fuzz::require(back.has_value(), "a free-form value reads back", input);
        fuzz::require(back->jsonString() == written, "a free-form value writes itself", input);
    }
    return 0;
}
