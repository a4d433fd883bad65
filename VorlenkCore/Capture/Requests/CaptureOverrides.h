#pragma once

#include "Platform/Util/HashOptional.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// What the capturing side chose for a request's task, each written as the add-task URL parameter of
// the same name: a list or box name, a project or area name (or a unique beginning), day texts or date
// words, tag names. An absent field is no choice.
struct CaptureOverrides {
    std::optional<QString> list;
    std::optional<QString> project;
    std::optional<QString> area;
    std::optional<QString> when;
    std::optional<QString> deadline;
    std::optional<QStringList> tags;

    bool operator==(const CaptureOverrides&) const = default;
};

inline size_t qHash(const CaptureOverrides& overrides, size_t seed = 0) {
    size_t hash = hashOptional(seed, overrides.list);
    hash = hashOptional(hash, overrides.project);
    hash = hashOptional(hash, overrides.area);
    hash = hashOptional(hash, overrides.when);
    hash = hashOptional(hash, overrides.deadline);
    return hashOptional(hash, overrides.tags);
}

} // namespace vorlenk
