/*
 * Turns the typed text into a preview of its destination and, on commit, into one task or an
 * outline of tasks. The count of non-blank lines picks the path: one line goes through parse,
 * several go to the outline import with the seed as destination. Nothing derived is cached, so
 * each getter reads the current text again, and a single changed signal covers all the properties
 * that vary with it. Opening sets the seed and prefill that a later commit uses up.
 */
#include "VorlenkUI/Shell/QuickEntryModel.h"

#include "VorlenkCore/Capture/OutlineImport.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

#include <QRegularExpression>

namespace vorlenk {
namespace {

QString boxTitle(CaptureBox box) {
    switch (box) {
    case CaptureBox::today:
        return GtdListAppearance::title(GtdList::today);
    case CaptureBox::anytime:
        return GtdListAppearance::title(GtdList::anytime);
    case CaptureBox::someday:
        return GtdListAppearance::title(GtdList::someday);
    case CaptureBox::waiting:
        return GtdListAppearance::title(GtdList::waitingFor);
    case CaptureBox::delegated:
        return GtdListAppearance::title(GtdList::delegated);
    }
    // Reached only by a value outside the cases above, which then shows its raw form.
    return toRaw(box);
}

QString inboxTitle() {
    return uiText("list.inbox", "Inbox");
}

} // namespace

QuickEntryModel::QuickEntryModel(WorkspaceActions& actions, QObject* parent)
    : QObject(parent), actions_(actions) {}

void QuickEntryModel::setText(const QString& text) {
    // Writing back the same text emits nothing, which keeps a two-way binding from looping.
    if (text == text_)
        return;
    text_ = text;
    emit changed();
}

void QuickEntryModel::requestFocus() {
    // A counter rather than a flag, so that asking twice in a row still gives a new value each
    // time.
    ++focusToken_;
    emit focusTokenChanged();
}

QStringList QuickEntryModel::lines() const {
    QStringList kept;
    for (const QString& line : text_.split(u'\n')) {
        QStringView trimmed(line);
        while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t'))
            trimmed = trimmed.mid(1);
        while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t'))
            trimmed.chop(1);
        // The trimmed view serves only for this test; the line is kept with its indentation.
        if (!trimmed.isEmpty())
            kept << line;
    }
    return kept;
}

int QuickEntryModel::outlineTaskCount() const {
    if (!isOutline())
        return 0;
    int count = 0;
    for (const OutlineEntry& entry : OutlineImport::parse(text_))
        count += 1 + static_cast<int>(entry.children.size());
    return count;
}

CaptureParse QuickEntryModel::parse() const {
    if (isOutline())
        return {};
    return actions_.parseQuickEntry(text_);
}

CaptureDestination QuickEntryModel::effectiveDestination() const {
    if (isOutline())
        return seed_;
    const CaptureParse parsed = parse();
    // Location and box fall back separately: a line that names only a project keeps the seed's
    // box.
    return CaptureDestination{parsed.location ? parsed.location : seed_.location,
                              parsed.box ? parsed.box : seed_.box};
}

QString QuickEntryModel::destinationTitle() const {
    return destinationTitle(effectiveDestination());
}

QString QuickEntryModel::destinationTitle(const CaptureDestination& destination) const {
    const WorkspaceStore& store = actions_.readModel();
    std::optional<QString> location;
    bool inbox = true;
    if (destination.location) {
        if (const auto* project = std::get_if<CaptureLocation::InProject>(&destination.location->value)) {
            const auto found = store.project(project->projectId);
            // An id the store no longer finds shows as a question mark instead of failing.
            location = found ? found->name : QStringLiteral("?");
            inbox = false;
        } else if (const auto* area = std::get_if<CaptureLocation::InArea>(&destination.location->value)) {
            const auto found = store.area(area->areaId);
            location = found ? found->name : QStringLiteral("?");
            inbox = false;
        } else {
            location = inboxTitle();
        }
    }
    if (!destination.box)
        return location.value_or(inboxTitle());
    // In the inbox the box title stands alone. Past this point a project or area was found above,
    // so location is set and may be dereferenced.
    if (inbox)
        return boxTitle(*destination.box);
    return *location + QStringLiteral(" \u00b7 ") + boxTitle(*destination.box);
}

bool QuickEntryModel::canCommit() const {
    if (isOutline())
        return outlineTaskCount() > 0;
    // A line that leaves no title once the grammar has read it cannot be committed.
    return !parse().title.isEmpty();
}

QString QuickEntryModel::title() const {
    return uiText("quickEntry.title", "Quick Entry");
}

QString QuickEntryModel::placeholder() const {
    return uiText("quickEntry.placeholder", "New task: #tag @project tomorrow (notes)");
}

QString QuickEntryModel::addTitle() const {
    return uiText("quickEntry.add", "Add");
}

void QuickEntryModel::open(const CaptureDestination& seed, const std::optional<QString>& text,
                           const std::optional<QString>& notes) {
    seed_ = seed;
    text_ = text.value_or(QString());
    prefillNotes_.reset();
    // Tags from an earlier prefill go here, so setExtraTags has to be called after open, not
    // before it.
    extraTags_.clear();
    if (notes && !notes->trimmed().isEmpty())
        prefillNotes_ = *notes;
    lastCommitSummary_.reset();
    emit changed();
}

// The seed and the last summary stay as they are.
void QuickEntryModel::reset() {
    text_.clear();
    prefillNotes_.reset();
    extraTags_.clear();
    emit changed();
}

bool QuickEntryModel::commit(bool clearText) {
    QString summary;
    if (isOutline()) {
        // Count and destination title are taken from the text before the import runs.
        const int count = outlineTaskCount();
        const QString where = destinationTitle(seed_);
        if (actions_.importQuickEntryText(text_, seed_).empty())
            return false;
        summary =
            uiText("quickEntry.committed.outline", "Added %1 tasks to %2").arg(QString::number(count), where);
    } else {
        CaptureParse parsed = parse();
        // Prefilled notes come first, then a blank line, then the notes typed in the line.
        if (prefillNotes_)
            parsed.notes =
                parsed.notes ? *prefillNotes_ + QStringLiteral("\n\n") + *parsed.notes : *prefillNotes_;
        for (const QString& tag : extraTags_)
            if (!parsed.tags.contains(tag, Qt::CaseInsensitive))
                parsed.tags << tag;
        const QString where = destinationTitle();
        if (!actions_.createTask(parsed, seed_).createdId)
            return false;
        // Both values go into one arg call, so a "%2" typed in the title is not replaced by the
        // destination.
        summary = uiText("quickEntry.committed", "Added %1 to %2").arg(parsed.title, where);
    }
    lastCommitSummary_ = summary;
    // Reached only after something was created; the early returns above leave the text, notes and
    // tags for another try. Notes and tags are dropped even when the text is kept.
    prefillNotes_.reset();
    extraTags_.clear();
    if (clearText)
        text_.clear();
    emit changed();
    return true;
}

} // namespace vorlenk
