#pragma once

#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Records/Project.h"

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// One line of the review queue: a group's header with the number of projects under it, or a project
// with the group it is listed under. A header's identity is its group alone, so it stays the same line
// while projects come and go; a project line changes with any field of its project.
struct ReviewRowItem {
    struct Header {
        ReviewGroup group = ReviewGroup::neverReviewed;
        qsizetype count = 0;
        bool operator==(const Header&) const = default;
    };
    struct ProjectLine {
        Project project;
        ReviewGroup group = ReviewGroup::neverReviewed;
        bool operator==(const ProjectLine&) const = default;
    };
    std::variant<Header, ProjectLine> value;

    static ReviewRowItem header(ReviewGroup group, qsizetype count) { return {Header{group, count}}; }
    static ReviewRowItem project(Project project, ReviewGroup group) {
        return {ProjectLine{std::move(project), group}};
    }

    // The project's id text, or "header-" and the group's raw value.
    QString id() const;
    bool isHeader() const { return std::holds_alternative<Header>(value); }
    const Header* headerValue() const { return std::get_if<Header>(&value); }
    const ProjectLine* projectValue() const { return std::get_if<ProjectLine>(&value); }
    // The project of a project line; none for a header.
    std::optional<ID<Project>> projectId() const;

    bool operator==(const ReviewRowItem&) const = default;
};

} // namespace vorlenk
