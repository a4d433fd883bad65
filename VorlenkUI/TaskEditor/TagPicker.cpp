#include "VorlenkUI/TaskEditor/TagPicker.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Design/Appearance/AppearancePalette.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/RowParts/TagChipStyle.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QSet>

namespace vorlenk {

namespace {

// White space other than line breaks, from both ends.
QString trimmedBlanks(const QString& text) {
    const auto blank = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

TagPicker::TagPicker(CommandContext& context, TagCommands& tags, std::vector<ID<TaskItem>> targetIds,
                     Ground ground, QObject* parent)
    : QObject(parent), context_(context), tags_(tags), targetIds_(std::move(targetIds)), ground_(ground) {}

QVariantMap TagPicker::chip(const Tag& tag, bool removable) const {
    // A process without a GUI application (a tool, a test) has only the default palette.
    QPalette palette;
    if (ground_ == Ground::darkSurface)
        palette = AppearancePalette::dark();
    else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        palette = QGuiApplication::palette();
    QVariantMap map =
        TagChipStyle::make(tag, false, removable, DisplayAccessibility::current().increaseContrast, palette)
            .toVariant();
    map.insert(QStringLiteral("id"), tag.id.rawValue.toString());
    return map;
}

void TagPicker::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    emit queryChanged();
    emit contentChanged();
    setHighlighted(0);
}

std::vector<TaskItem> TagPicker::targets() const {
    std::vector<TaskItem> found;
    for (const ID<TaskItem>& id : targetIds_)
        if (std::optional<TaskItem> task = context_.store().task(id))
            found.push_back(std::move(*task));
    return found;
}

std::vector<Tag> TagPicker::sharedTags() const {
    const std::vector<TaskItem> tasks = targets();
    if (tasks.empty())
        return {};
    QSet<ID<Tag>> shared(tasks.front().tagIds.begin(), tasks.front().tagIds.end());
    for (const TaskItem& task : tasks)
        shared.intersect(QSet<ID<Tag>>(task.tagIds.begin(), task.tagIds.end()));
    std::vector<Tag> result;
    for (const Tag& tag : context_.store().tags())
        if (shared.contains(tag.id))
            result.push_back(tag);
    return result;
}

std::vector<Tag> TagPicker::candidates() const {
    QSet<ID<Tag>> shared;
    for (const Tag& tag : sharedTags())
        shared.insert(tag.id);
    const QString needle = trimmedQuery();
    const QLocale locale;
    std::vector<Tag> result;
    for (const Tag& tag : context_.store().tags()) {
        if (shared.contains(tag.id))
            continue;
        if (!needle.isEmpty() && !locale.toLower(tag.name).contains(locale.toLower(needle)))
            continue;
        result.push_back(tag);
    }
    return result;
}

QString TagPicker::trimmedQuery() const {
    return trimmedBlanks(query_);
}

bool TagPicker::canCreate() const {
    const QString name = trimmedQuery();
    return !name.isEmpty() && !context_.store().tagNamed(name);
}

int TagPicker::rowCount() const {
    return int(candidates().size()) + (canCreate() ? 1 : 0);
}

QString TagPicker::createTitle() const {
    return uiText("tags.create", "Create \u2018%1\u2019").arg(trimmedQuery());
}

QString TagPicker::searchTitle() {
    return uiText("tags.search", "Search or create tag\u2026");
}

QString TagPicker::searchLabel() {
    return uiText("editor.tags", "Tags");
}

QVariantList TagPicker::sharedChips() const {
    QVariantList list;
    for (const Tag& tag : sharedTags())
        list.append(chip(tag, true));
    return list;
}

QVariantList TagPicker::candidateChips() const {
    QVariantList list;
    for (const Tag& tag : candidates())
        list.append(chip(tag, false));
    return list;
}

void TagPicker::move(int step) {
    const int rows = rowCount();
    if (rows == 0)
        return;
    setHighlighted(((highlighted_ + step) % rows + rows) % rows);
}

void TagPicker::submit() {
    const std::vector<Tag> found = candidates();
    if (highlighted_ >= 0 && highlighted_ < int(found.size())) {
        tags_.addTag(found[size_t(highlighted_)].id, targetIds_);
        // The letters typed have done their work: kept, they would offer a tag named after them to the
        // next Return.
        setQuery(QString());
        setHighlighted(0);
        return;
    }
    if (canCreate())
        create();
}

void TagPicker::pickCandidate(int index) {
    const std::vector<Tag> found = candidates();
    if (index < 0 || index >= int(found.size()))
        return;
    tags_.addTag(found[size_t(index)].id, targetIds_);
    setHighlighted(0);
}

void TagPicker::create() {
    tags_.createTag(query_, targetIds_);
    setQuery(QString());
    setHighlighted(0);
}

void TagPicker::removeShared(const QString& tagId) {
    tags_.removeTag(ID<Tag>(tagId), targetIds_);
}

void TagPicker::cancel() {
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
}

void TagPicker::setHighlighted(int index) {
    if (index == highlighted_)
        return;
    highlighted_ = index;
    emit highlightedChanged();
}

} // namespace vorlenk

#include "moc_TagPicker.cpp"
