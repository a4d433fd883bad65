#pragma once

#include "VorlenkUI/QuickFind/QuickFindSection.h"

#include <QString>
#include <variant>

namespace vorlenk {

// One line of the quick-find result list: a section heading, or a hit with its position in the flat hit
// list (not among the lines), which is what the keyboard selection counts.
struct QuickFindItem {
    struct Header {
        QuickFindSection section = QuickFindSection::views;
        bool operator==(const Header&) const = default;
    };
    struct Hit {
        QuickFindHit hit;
        int index = 0;
        bool operator==(const Hit&) const = default;
    };

    std::variant<Header, Hit> value;

    static QuickFindItem header(QuickFindSection section) { return {Header{section}}; }
    static QuickFindItem found(QuickFindHit hit, int index) { return {Hit{std::move(hit), index}}; }

    // "header-" and the section's raw text, or the hit's own id.
    QString id() const;

    bool operator==(const QuickFindItem&) const = default;
};

} // namespace vorlenk
