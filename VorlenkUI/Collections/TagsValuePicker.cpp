/*
 * Lists the store's tags as on/off entries, computes the new selection when one is switched, and
 * words the current selection in one line. The selection is a plain list of ids passed in by the
 * caller; toggled returns a changed copy and leaves the input as it was.
 */
#include "VorlenkUI/Collections/TagsValuePicker.h"

#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

std::vector<TagsValuePicker::Item> TagsValuePicker::items(const WorkspaceStore& store,
                                                          const std::vector<QString>& selected) {
    std::vector<Item> result;
    for (const TagRow& row : store.tagTree().flattenAll()) {
        const QString id = row.tag.id.rawValue;
        // The hierarchy is visible only through leading spaces in the title: a tag at depth 2 gets
        // six.
        result.push_back({id, QString(int(row.depth) * 3, QLatin1Char(' ')) + row.tag.name,
                          std::find(selected.begin(), selected.end(), id) != selected.end()});
    }
    return result;
}

std::vector<QString> TagsValuePicker::toggled(const std::vector<QString>& selected, const QString& tagId,
                                              bool on) {
    std::vector<QString> result = selected;
    if (on) {
        // No check for an existing entry: switching on an id that is already selected lists it
        // twice, and switching it off removes both.
        result.push_back(tagId);
        return result;
    }
    result.erase(std::remove(result.begin(), result.end(), tagId), result.end());
    return result;
}

QString TagsValuePicker::summary(const WorkspaceStore& store, const std::vector<QString>& selected) {
    if (selected.empty())
        return uiText("collection.value.chooseTags", "Choose Tags");
    QStringList names;
    for (const QString& id : selected)
        if (const std::optional<Tag> tag = store.tag(ID<Tag>(id)))
            names << tag->name;
    // Names are used only if each id was resolved. Two ids with one unknown give one name against
    // a size of 2, so the line reads as a count of 2 rather than showing a shorter selection.
    if (selected.size() >= 3 || names.size() != qsizetype(selected.size()))
        return uiCounted("collection.value.tagCount", "%lld tags", qint64(selected.size()));
    return names.join(QStringLiteral(", "));
}

} // namespace vorlenk
