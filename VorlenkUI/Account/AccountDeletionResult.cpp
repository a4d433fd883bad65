#include "VorlenkUI/Account/AccountDeletionResult.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const AccountDeletionResult& result, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, result.value.index());
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, AccountDeletionResult::Failed>) {
                seed = combine(seed, value.message);
            } else if (value.message) {
                seed = combine(seed, 1);
                seed = combine(seed, *value.message);
            } else {
                seed = combine(seed, 0);
            }
        },
        result.value);
    return seed;
}

} // namespace vorlenk
