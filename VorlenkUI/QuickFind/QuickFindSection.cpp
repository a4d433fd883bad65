/*
 * Sorts hits into sections and gives each section its raw text and its heading. One table holds
 * both texts, and the lookups in either direction read it, so they cannot drift apart.
 */
#include "VorlenkUI/QuickFind/QuickFindSection.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Model/UiText.h"

#include <QHash>

namespace vorlenk {

namespace {

struct SectionText {
    QuickFindSection section;
    const char* raw;
    const char* key;
    const char* title;
};

// Rows must stand in the enum's order, because textOf uses the section's number as the index:
// trash is 8 and reads the ninth row. A new section needs its row at the same position and a
// larger array size.
constexpr std::array<SectionText, 9> sectionTexts{{
    {QuickFindSection::views, "views", "quickfind.section.views", "Views"},
    {QuickFindSection::lists, "lists", "quickfind.section.lists", "Lists"},
    {QuickFindSection::tasks, "tasks", "quickfind.section.tasks", "Tasks"},
    {QuickFindSection::projects, "projects", "quickfind.section.projects", "Projects"},
    {QuickFindSection::areas, "areas", "quickfind.section.areas", "Areas"},
    {QuickFindSection::tags, "tags", "quickfind.section.tags", "Tags"},
    {QuickFindSection::collections, "collections", "quickfind.section.collections", "Collections"},
    {QuickFindSection::logbook, "logbook", "quickfind.section.logbook", "Logbook"},
    {QuickFindSection::trash, "trash", "quickfind.section.trash", "Trash"},
}};

// Does no range check, so the value must be one of the declared sections.
const SectionText& textOf(QuickFindSection section) {
    return sectionTexts[size_t(section)];
}

} // namespace

QString toRaw(QuickFindSection section) {
    return QString::fromLatin1(textOf(section).raw);
}

// The comparison is case-sensitive: "views" is found, "Views" is not.
std::optional<QuickFindSection> quickFindSectionFromRaw(const QString& raw) {
    for (const SectionText& text : sectionTexts)
        if (raw == QLatin1String(text.raw))
            return text.section;
    return std::nullopt;
}

QString quickFindSectionTitle(QuickFindSection section) {
    const SectionText& text = textOf(section);
    return uiText(text.key, text.title);
}

// Has no catch-all, so a new kind of hit must be given a section before this compiles.
QuickFindSection quickFindSection(const QuickFindHit& hit) {
    using S = QuickFindSection;
    return std::visit(Overloaded{
                          [](const QuickFindHit::View&) { return S::views; },
                          [](const QuickFindHit::List&) { return S::lists; },
                          [](const QuickFindHit::Task&) { return S::tasks; },
                          [](const QuickFindHit::ProjectHit&) { return S::projects; },
                          [](const QuickFindHit::AreaHit&) { return S::areas; },
                          [](const QuickFindHit::TagHit&) { return S::tags; },
                          [](const QuickFindHit::CollectionHit&) { return S::collections; },
                          [](const QuickFindHit::LoggedTask&) { return S::logbook; },
                          [](const QuickFindHit::TrashedTask&) { return S::trash; },
                          [](const QuickFindHit::TrashedProject&) { return S::trash; },
                      },
                      hit.value);
}

// Equal sections have equal raw texts and so equal hashes, as QHash and QSet require.
size_t qHash(QuickFindSection section, size_t seed) {
    return qHash(toRaw(section), seed);
}

} // namespace vorlenk
