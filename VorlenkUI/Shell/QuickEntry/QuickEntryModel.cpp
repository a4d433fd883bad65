#include "VorlenkUI/Shell/QuickEntry/QuickEntryModel.h"

#include "VorlenkCore/Capture/Text/OutlineImport.h"
#include "VorlenkCore/Capture/Text/PeerTextFormat.h"
#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryDestinations.h"

#include <QRegularExpression>

namespace vorlenk {

QString QuickEntryModel::boxTitle(CaptureBox box) {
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
    return toRaw(box);
}

namespace {

QString inboxTitle() {
    return uiText("list.inbox", "Inbox");
}

int outlineCount(const QString& text) {
    int count = 0;
    for (const OutlineEntry& entry : OutlineImport::parse(text))
        count += 1 + static_cast<int>(entry.children.size());
    return count;
}

// White space and line breaks at both ends.
QString trimmedOfSpace(const QString& text) {
    return text.trimmed();
}

} // namespace

QuickEntryModel::QuickEntryModel(CommandContext& context, CreationCommands& creation, QObject* parent)
    : QObject(parent), context_(context), creation_(creation) {}

void QuickEntryModel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    emit changed();
}

void QuickEntryModel::requestFocus() {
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
        if (!trimmed.isEmpty())
            kept << line;
    }
    return kept;
}

int QuickEntryModel::outlineTaskCount() const {
    if (!isOutline())
        return 0;
    // A task copied from the peer to-do program, however many lines, is one task.
    if (PeerTextFormat::parseRich(text_, context_.store().today(), Weekday::monday))
        return 1;
    return outlineCount(text_);
}

CaptureParse QuickEntryModel::parse() const {
    if (isOutline())
        return {};
    return creation_.parseQuickEntry(text_);
}

CaptureDestination QuickEntryModel::effectiveDestination() const {
    const CaptureDestination chosen = destination();
    if (isOutline())
        return chosen;
    const CaptureParse parsed = parse();
    return CaptureDestination{parsed.location ? parsed.location : chosen.location,
                              parsed.box ? parsed.box : chosen.box};
}

void QuickEntryModel::pickDestination(const CaptureDestination& destination) {
    if (pickedDestination_ != destination) {
        pickedDestination_ = destination;
        emit changed();
    }
    requestFocus();
}

void QuickEntryModel::pickDestinationValue(const QString& value) {
    if (const std::optional<CaptureDestination> picked =
            QuickEntryDestinations::destination(value, context_.store()))
        pickDestination(*picked);
}

QString QuickEntryModel::destinationLabel() const {
    return uiText("quickEntry.destination", "Destination");
}

QString QuickEntryModel::locationTitle(const CaptureLocation& location) const {
    const WorkspaceStore& store = context_.store();
    if (const auto* project = location.asProject()) {
        const auto found = store.project(project->projectId);
        return found ? found->name : QStringLiteral("?");
    }
    if (const auto* area = location.asArea()) {
        const auto found = store.area(area->areaId);
        return found ? found->name : QStringLiteral("?");
    }
    return inboxTitle();
}

QString QuickEntryModel::destinationTitle() const {
    return destinationTitle(effectiveDestination());
}

QString QuickEntryModel::destinationTitle(const CaptureDestination& destination) const {
    std::optional<QString> location;
    bool inbox = true;
    if (destination.location) {
        location = locationTitle(*destination.location);
        inbox = !destination.location->asProject() && !destination.location->asArea();
    }
    if (!destination.box)
        return location.value_or(inboxTitle());
    if (inbox)
        return boxTitle(*destination.box);
    return *location + QStringLiteral(" \u00b7 ") + boxTitle(*destination.box);
}

bool QuickEntryModel::canCommit() const {
    if (isOutline())
        return outlineTaskCount() > 0;
    return !parse().title.isEmpty();
}

QString QuickEntryModel::title() const {
    return uiText("quickEntry.title", "Quick Entry");
}

QString QuickEntryModel::placeholder() const {
    return uiText("quickEntry.placeholder", "New task — #tag, @project, tomorrow, (notes)");
}

QString QuickEntryModel::addTitle() const {
    return uiText("quickEntry.add", "Add");
}

void QuickEntryModel::open(const CaptureDestination& seed, const std::optional<QString>& text,
                           const std::optional<QString>& notes) {
    seed_ = seed;
    pickedDestination_.reset();
    // A panel closed without adding keeps what was typed for its next opening; a prefill replaces it.
    if (text || notes) {
        text_ = text.value_or(QString());
        prefillNotes_.reset();
        extraTags_.clear();
        if (notes && !notes->trimmed().isEmpty())
            prefillNotes_ = *notes;
    }
    lastCommitSummary_.reset();
    emit changed();
}

void QuickEntryModel::reset() {
    text_.clear();
    prefillNotes_.reset();
    extraTags_.clear();
    emit changed();
}

bool QuickEntryModel::commit(bool clearText) {
    QString summary;
    if (isOutline()) {
        const int count = outlineTaskCount();
        const QString where = destinationTitle(destination());
        if (creation_.importQuickEntryText(text_, destination()).empty())
            return false;
        summary = uiCounted("quickEntry.committed.outline", "Added %lld tasks to %1", count).arg(where);
    } else {
        CaptureParse parsed = parse();
        if (prefillNotes_)
            parsed.notes =
                parsed.notes ? *prefillNotes_ + QStringLiteral("\n\n") + *parsed.notes : *prefillNotes_;
        for (const QString& tag : extraTags_)
            if (!parsed.tags.contains(tag, Qt::CaseInsensitive))
                parsed.tags << tag;
        const QString where = destinationTitle();
        if (!creation_.createTask(parsed, destination()).createdId)
            return false;
        summary = uiText("quickEntry.committed", "Added %1 to %2").arg(parsed.title, where);
    }
    lastCommitSummary_ = summary;
    prefillNotes_.reset();
    extraTags_.clear();
    if (clearText)
        text_.clear();
    emit changed();
    return true;
}

std::vector<QuickEntryModel::Mention> QuickEntryModel::targetMentions(const QString& text) {
    // Any Unicode white space stands between words, as the capture grammar reads it (a no-break space
    // or an ideographic space from another keyboard included), not only the ASCII ones.
    static const QRegularExpression mention(QStringLiteral(R"((?<=^|\s)@([^\s#@()]+))"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    std::vector<Mention> result;
    if (!mention.isValid())
        return result;
    for (auto it = mention.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result.push_back({match.captured(0), match.capturedStart(0), match.capturedEnd(0)});
    }
    return result;
}

std::optional<QString> QuickEntryModel::ambiguityHint() const {
    if (isOutline())
        return std::nullopt;
    const CaptureParse parsed = parse();
    std::vector<CaptureClaim::Range> resolved;
    for (const CaptureClaim& claim : parsed.claims)
        if (claim.kind == CaptureClaim::Kind::target)
            resolved.push_back(claim.range);
    QStringList candidates;
    for (const CaptureTarget& target : context_.store().captureTargets())
        candidates << target.name;
    candidates << inboxTitle();
    for (const CaptureBox box : {CaptureBox::today, CaptureBox::anytime, CaptureBox::someday,
                                 CaptureBox::waiting, CaptureBox::delegated})
        candidates << toRaw(box);
    for (const Mention& mention : targetMentions(text_)) {
        const bool overlapsClaim =
            std::any_of(resolved.begin(), resolved.end(), [&](const CaptureClaim::Range& r) {
                return r.lowerBound < r.upperBound && mention.start < mention.end &&
                       mention.start < r.upperBound && r.lowerBound < mention.end;
            });
        if (overlapsClaim)
            continue;
        const QString word = text_.mid(mention.start + 1, mention.end - mention.start - 1).toLower();
        if (word.isEmpty())
            continue;
        QStringList matches;
        for (const QString& candidate : candidates)
            if (candidate.toLower().startsWith(word))
                matches << candidate;
        if (matches.size() >= 2)
            return uiText("quickEntry.ambiguous", "@%1 could be %2")
                .arg(word, matches.mid(0, 3).join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

QString QuickEntryModel::candidateOutline() const {
    return trimmedOfSpace(text_) + u'\n' + prefillNotes_.value_or(QString());
}

int QuickEntryModel::splitCount() const {
    if (!prefillNotes_ || isOutline())
        return 0;
    return outlineCount(candidateOutline());
}

void QuickEntryModel::splitPrefill() {
    if (!prefillNotes_ || splitCount() < 2)
        return;
    text_ = candidateOutline();
    prefillNotes_.reset();
    emit changed();
}

std::vector<CaptureChip> QuickEntryModel::chips() const {
    using Kind = CaptureChip::Kind;
    std::vector<CaptureChip> result;
    const auto destinationChip = [&](const CaptureDestination& where) {
        const QString name = destinationTitle(where);
        return CaptureChip{Kind::destination, name, QStringLiteral("tray"), false,
                           uiText("quickEntry.a11y.destination", "Destination %1").arg(name)};
    };
    if (isOutline()) {
        result.push_back(destinationChip(destination()));
        const QString count = uiCounted("quickEntry.tasksCount", "%lld tasks", outlineTaskCount());
        result.push_back({Kind::outline, count, QStringLiteral("list.bullet"), false, count});
        return result;
    }
    const CaptureParse parsed = parse();
    result.push_back(destinationChip(effectiveDestination()));
    for (const CaptureSuperseded& replaced : parsed.superseded) {
        const QString name = std::visit(
            [&](const auto& value) -> QString {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, CaptureBox>)
                    return boxTitle(value);
                else
                    return locationTitle(value);
            },
            replaced.value);
        result.push_back({Kind::destination, name, QStringLiteral("tray"), true,
                          uiText("quickEntry.a11y.superseded", "%1, replaced").arg(name)});
    }
    for (const QString& tag : parsed.tags)
        result.push_back(
            {Kind::tag, tag, QStringLiteral("tag"), false, uiText("chip.tag", "Tag %1").arg(tag)});
    const WorkspaceStore& store = context_.store();
    // Today reads as the task's row will have it.
    const auto dateText = [&](const DayDate& day) {
        if (day == store.today())
            return uiText("relativeDay.today", "Today");
        return DateTexts::day(day, day.year == store.today().year ? u"dMMM" : u"dMMMy", context_.calendar(),
                              QLocale());
    };
    if (parsed.startDate) {
        const QString when = dateText(*parsed.startDate);
        result.push_back({Kind::when, when, QStringLiteral("sunrise"), false,
                          uiText("badge.defer", "Deferred until %1").arg(when)});
    }
    if (parsed.dueDate) {
        const QString due = dateText(*parsed.dueDate);
        result.push_back(
            {Kind::deadline, due, QStringLiteral("target"), false, uiText("badge.due", "Due %1").arg(due)});
    }
    if ((parsed.notes && !parsed.notes->isEmpty()) || prefillNotes_)
        result.push_back(
            {Kind::notes, QString(), QStringLiteral("note.text"), false, uiText("badge.notes", "Has notes")});
    if (const int split = splitCount(); split >= 2) {
        const QString offer = uiText("quickEntry.split", "Split into %1 tasks").arg(split);
        result.push_back({Kind::split, offer, QStringLiteral("list.bullet.indent"), false, offer});
    }
    if (const std::optional<QString> hint = ambiguityHint())
        result.push_back({Kind::hint, *hint, QStringLiteral("questionmark.circle"), false, *hint});
    return result;
}

QVariantList QuickEntryModel::chipList() const {
    QVariantList list;
    for (const CaptureChip& chip : chips())
        list << chip.toVariant();
    return list;
}

} // namespace vorlenk

#include "moc_QuickEntryModel.cpp"
