/*
 * Holds a tag's colour as exactly one of three alternatives, so a style name and a custom text
 * cannot both be set. The two readers split it into optionals, at most one of them filled, which
 * suits tags that store the two in separate fields.
 */
#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// The colour a tag is given: a named style, a custom colour text, or none.
struct TagColorChoice {
    struct StyleClass {
        QString name;
        bool operator==(const StyleClass&) const = default;
    };
    struct Custom {
        QString color;
        bool operator==(const Custom&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };

    std::variant<StyleClass, Custom, None> value = None{};

    static TagColorChoice styleClassNamed(QString name) { return {StyleClass{std::move(name)}}; }
    static TagColorChoice customColor(QString color) { return {Custom{std::move(color)}}; }
    static TagColorChoice none() { return {}; }

    std::optional<QString> styleClass() const {
        const auto* style = std::get_if<StyleClass>(&value);
        return style ? std::optional(style->name) : std::nullopt;
    }
    std::optional<QString> custom() const {
        const auto* custom = std::get_if<Custom>(&value);
        return custom ? std::optional(custom->color) : std::nullopt;
    }

    // Compares the alternative as well as its text: style "red" differs from custom "red".
    bool operator==(const TagColorChoice&) const = default;
};

} // namespace vorlenk
