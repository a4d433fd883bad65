/*
 * Holds a single changed field as a variant: the alternative tells which field it is, and its
 * payload is the new value. Wrapping each payload in its own struct keeps the alternatives apart
 * even where the payloads match, as with Notes and Options, which both hold an optional string.
 */
#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

struct Tag;
struct Project;
struct Area;

// One field value of an occurrence carried into its series template, so later occurrences carry it.
struct SeriesFutureField {
    struct Title {
        QString value;
        bool operator==(const Title&) const = default;
    };
    struct Notes {
        // No value and an empty string compare as different.
        std::optional<QString> value;
        bool operator==(const Notes&) const = default;
    };
    struct IsFlagged {
        bool value = false;
        bool operator==(const IsFlagged&) const = default;
    };
    struct TagIds {
        std::vector<ID<Tag>> value;
        bool operator==(const TagIds&) const = default;
    };
    // Both ids form one value, so two containers are equal when project and area both match.
    struct Container {
        std::optional<ID<Project>> projectId;
        std::optional<ID<Area>> areaId;
        bool operator==(const Container&) const = default;
    };
    struct Options {
        std::optional<QString> value;
        bool operator==(const Options&) const = default;
    };

    std::variant<Title, Notes, IsFlagged, TagIds, Container, Options> value;

    bool operator==(const SeriesFutureField&) const = default;
};

} // namespace vorlenk
