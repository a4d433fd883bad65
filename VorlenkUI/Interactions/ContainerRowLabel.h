#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The label of a project or area row where tasks can be sent: its title on one line and its icon in the
// secondary ink. A project shows its progress ring (the share of its tasks completed; empty for a
// project without tasks, and not completed when the project is no longer found); an area shows the
// drawn package glyph. A project shown inside its area starts 20 points further right.
struct ContainerRowLabel {
    struct Kind {
        std::optional<ID<Project>> project{}; // none: an area
        bool nested = false;
        static Kind forProject(ID<Project> id, bool nested) { return {std::move(id), nested}; }
        static Kind forArea() { return {}; }
        bool operator==(const Kind&) const = default;
    };

    static constexpr double iconSize = 17;
    static constexpr double ringSize = iconSize * 1.125;
    static constexpr double nestedIndent = 20;

    QString title;
    bool isProject = false;
    double completion = 0;
    bool isProjectCompleted = false;
    double indent = 0;
    // The drawn icon of an area ("package"), none for a project.
    QString glyph;
    double size = iconSize;
    // Lucide's stroke at the regular weight, scaled to the 17-point icon.
    double strokeWidth = 0;

    static ContainerRowLabel make(const QString& title, const Kind& kind, const WorkspaceStore& store);

    bool operator==(const ContainerRowLabel&) const = default;
};

} // namespace vorlenk
