/*
 * Hashes an account prompt by its variant alternative first and then by that alternative's fields,
 * so that prompts that compare equal hash equal.
 */
#include "VorlenkUI/Account/AccountPrompt.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const AccountPrompt& prompt, size_t seed) {
    QtPrivate::QHashCombine combine;
    // Keeps FlushFailed with 3 rows (index 1) apart from Detach with 3 (index 2), which would
    // otherwise mix in the same number.
    seed = combine(seed, prompt.value.index());
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, AccountPrompt::Attach>) {
                seed = combine(seed, qHash(value.session));
                seed = combine(seed, value.rowCount);
            } else if constexpr (std::is_same_v<T, AccountPrompt::FlushFailed>) {
                seed = combine(seed, value.dirty);
            } else if constexpr (std::is_same_v<T, AccountPrompt::Detach>) {
                seed = combine(seed, value.unsent);
            } else if constexpr (std::is_same_v<T, AccountPrompt::AttachmentsUnavailable>) {
                seed = combine(seed, value.count);
                seed = combine(seed, value.names.size());
                // Names are mixed in list order, as the list's equality compares them.
                for (const QString& name : value.names)
                    seed = combine(seed, name);
            }
        },
        prompt.value);
    return seed;
}

} // namespace vorlenk
