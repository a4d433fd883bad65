/*
 * Works out what a result row shows by visiting the variant in the hit's value. The static methods
 * for title, subtitle, icon, strike-through and badge take a hit directly and keep nothing, while
 * the spoken label and the identifier read the row's own hit. The title, subtitle and icon
 * visitors name each kind of hit, so a new kind does not compile until it is handled there.
 * Strike-through and badge end in a catch-all, so a new kind passes through them without notice.
 * Records arrive as shared pointers, and the small helpers turn a null one into empty text or "not
 * completed".
 */
#include "VorlenkUI/QuickFind/QuickFindRow.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Model/CollectionIcon.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

#include <QStringList>

namespace vorlenk {

namespace {

// Shared by the kinds that live somewhere: tasks, projects, and their logged and trashed forms. A
// GTD list is shown by its title, and a hit without a context gives an empty string, which the
// spoken label then skips.
QString contextLine(const QuickFindContext& context) {
    return std::visit(
        Overloaded{
            [](const QuickFindContext::InProject& project) { return project.name; },
            [](const QuickFindContext::InArea& area) { return area.name; },
            [](const QuickFindContext::InList& list) { return GtdListAppearance::title(list.list); },
            [](const QuickFindContext::None&) { return QString(); },
        },
        context.value);
}

// The id is the view's enum number as text, written the same way in QuickFindStore::viewEntries;
// the two conversions must stay alike. Ids are compared as text and not parsed, so the view
// numbered 2 matches "2" but not "02", and an id without a match gets the general glyph below.
Glyph viewGlyph(const QString& id) {
    for (const AppView view : allAppViews)
        if (QString::number(int(view)) == id)
            return Glyph::system(AppViewLabels::glyph(view));
    return Glyph::system(QStringLiteral("rectangle.on.rectangle"));
}

// Works for any record with a name member; a null pointer gives an empty string.
template <class R> QString nameOf(const std::shared_ptr<const R>& record) {
    return record ? record->name : QString();
}
// Task titles pass through TaskTextBounds, which the names of other records do not.
QString titleOf(const std::shared_ptr<const TaskItem>& task) {
    return task ? TaskTextBounds::title(task->title) : QString();
}
// A null task counts as not completed, so it gets the open circle and no strike-through.
bool completed(const std::shared_ptr<const TaskItem>& task) {
    return task && task->isCompleted;
}

} // namespace

// View and list names come from the catalogue entries that QuickFindStore builds, the others from
// the record itself.
QString QuickFindRow::title(const QuickFindHit& hit) {
    return std::visit(Overloaded{
                          [](const QuickFindHit::View& view) { return view.entry.name; },
                          [](const QuickFindHit::List& list) { return list.entry.name; },
                          [](const QuickFindHit::Task& found) { return titleOf(found.task); },
                          [](const QuickFindHit::ProjectHit& found) { return nameOf(found.project); },
                          [](const QuickFindHit::AreaHit& found) { return nameOf(found.area); },
                          [](const QuickFindHit::TagHit& found) { return nameOf(found.tag); },
                          [](const QuickFindHit::CollectionHit& found) { return nameOf(found.collection); },
                          [](const QuickFindHit::LoggedTask& found) { return titleOf(found.task); },
                          [](const QuickFindHit::TrashedTask& found) { return titleOf(found.task); },
                          [](const QuickFindHit::TrashedProject& found) { return nameOf(found.project); },
                      },
                      hit.value);
}

// Areas, tags and collections have no second line; views and lists show the description carried by
// their entry.
QString QuickFindRow::subtitle(const QuickFindHit& hit) {
    return std::visit(
        Overloaded{
            [](const QuickFindHit::View& view) { return view.entry.description; },
            [](const QuickFindHit::List& list) { return list.entry.description; },
            [](const QuickFindHit::Task& found) { return contextLine(found.context); },
            [](const QuickFindHit::ProjectHit& found) { return contextLine(found.context); },
            [](const QuickFindHit::AreaHit&) { return QString(); },
            [](const QuickFindHit::TagHit&) { return QString(); },
            [](const QuickFindHit::CollectionHit&) { return QString(); },
            [](const QuickFindHit::LoggedTask& found) { return contextLine(found.context); },
            [](const QuickFindHit::TrashedTask& found) { return contextLine(found.context); },
            [](const QuickFindHit::TrashedProject& found) { return contextLine(found.context); },
        },
        hit.value);
}

Glyph QuickFindRow::icon(const QuickFindHit& hit) {
    // Reads the name as Latin-1, so only plain symbol names belong here. The visitors below
    // capture this lambda by reference, which holds because they run before the function returns.
    const auto symbol = [](const char* name) { return Glyph::system(QString::fromLatin1(name)); };
    return std::visit(
        Overloaded{
            [](const QuickFindHit::View& view) { return viewGlyph(view.entry.id); },
            [](const QuickFindHit::List& list) { return GtdListAppearance::glyph(list.entry.list); },
            [&](const QuickFindHit::Task& found) {
                // Only live task hits change glyph with completion: a logged or trashed task keeps
                // the book or the trash can whatever its state.
                return symbol(completed(found.task) ? "checkmark.circle.fill" : "circle");
            },
            [&](const QuickFindHit::ProjectHit&) { return symbol("folder"); },
            [](const QuickFindHit::AreaHit&) { return Glyph::lucide(LucideIcon::package); },
            [&](const QuickFindHit::TagHit&) { return symbol("tag"); },
            [](const QuickFindHit::CollectionHit& found) {
                // A null collection and one without an icon both pass an empty optional, so
                // CollectionIcon decides the glyph in either case.
                return CollectionIcon::glyph(found.collection ? found.collection->icon : std::nullopt);
            },
            [&](const QuickFindHit::LoggedTask&) { return symbol("book"); },
            [&](const QuickFindHit::TrashedTask&) { return symbol("trash"); },
            [&](const QuickFindHit::TrashedProject&) { return symbol("trash"); },
        },
        hit.value);
}

// The three task kinds win over the generic lambda because overload resolution prefers an exact
// non-template match. A trashed task that was never completed therefore stays plain.
bool QuickFindRow::isStruckThrough(const QuickFindHit& hit) {
    return std::visit(Overloaded{
                          [](const QuickFindHit::Task& found) { return completed(found.task); },
                          [](const QuickFindHit::LoggedTask& found) { return completed(found.task); },
                          [](const QuickFindHit::TrashedTask& found) { return completed(found.task); },
                          [](const auto&) { return false; },
                      },
                      hit.value);
}

// The lambdas spell out their return type because std::visit needs one common type, and a text and
// std::nullopt alone would not give it.
std::optional<QString> QuickFindRow::badge(const QuickFindHit& hit) {
    return std::visit(Overloaded{
                          [](const QuickFindHit::LoggedTask&) -> std::optional<QString> {
                              return uiText("quickfind.archived", "Logged");
                          },
                          [](const QuickFindHit::TrashedTask&) -> std::optional<QString> {
                              return uiText("quickfind.trashed", "Trashed");
                          },
                          [](const QuickFindHit::TrashedProject&) -> std::optional<QString> {
                              return uiText("quickfind.trashed", "Trashed");
                          },
                          [](const auto&) -> std::optional<QString> { return std::nullopt; },
                      },
                      hit.value);
}

// A completed or open task "Buy milk" in the project "Home" reads "Buy milk, Home, Tasks" in
// English; without title and context only "Tasks" is left, with no stray commas.
QString QuickFindRow::accessibilityLabel() const {
    QStringList parts;
    for (const QString& part : {title(hit), subtitle(hit), quickFindSectionTitle(section())})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// The id is appended unchanged, so identifiers are exactly as unique and as stable as the hits'
// ids.
QString QuickFindRow::identifier() const {
    return QStringLiteral("quick-find-row-") + hit.id();
}

} // namespace vorlenk
