#pragma once

#include "VorlenkCore/Lists/Find/QuickFindHit.h"

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The headed groups of the quick-find results, in the order the search returns them. Logged tasks form
// the Logbook section; trashed tasks and trashed projects share the Trash section.
enum class QuickFindSection { views, lists, tasks, projects, areas, tags, collections, logbook, trash };

inline constexpr std::array<QuickFindSection, 9> allQuickFindSections{
    QuickFindSection::views,       QuickFindSection::lists,   QuickFindSection::tasks,
    QuickFindSection::projects,    QuickFindSection::areas,   QuickFindSection::tags,
    QuickFindSection::collections, QuickFindSection::logbook, QuickFindSection::trash};

QString toRaw(QuickFindSection section);
// Exactly the raw texts above; nothing for any other text.
std::optional<QuickFindSection> quickFindSectionFromRaw(const QString& raw);
// The localised heading.
QString quickFindSectionTitle(QuickFindSection section);
// The section a hit is listed under.
QuickFindSection quickFindSection(const QuickFindHit& hit);

size_t qHash(QuickFindSection section, size_t seed = 0);

} // namespace vorlenk
