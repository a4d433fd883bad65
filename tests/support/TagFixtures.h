/*
 * Builds tag values from plain literals and turns tag results into short strings, so a test can
 * state input and expected outcome on one line each. The describe overloads give text in a settled
 * form that a string comparison can check whole.
 */
#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Records/Tags/TagRow.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

namespace vorlenk::test {

inline Tag tag(const char* id, const char* name, const char* parent = nullptr) {
    Tag t{.id = ID<Tag>(id), .name = QString::fromUtf8(name)};
    // A null parent leaves parentId at its default, so one builder serves both root and nested
    // tags.
    if (parent)
        t.parentId = ID<Tag>(parent);
    return t;
}

inline TagMirror mirror(const char* id, const char* tagId, const char* parent) {
    return TagMirror{.id = ID<TagMirror>(id), .tagId = ID<Tag>(tagId), .parentId = ID<Tag>(parent)};
}

inline QSet<ID<Tag>> tagIds(std::initializer_list<const char*> raw) {
    QSet<ID<Tag>> out;
    for (const char* id : raw)
        out.insert(ID<Tag>(id));
    return out;
}

// "name@depth", with "+" when the row has children.
inline std::vector<std::string> describe(const std::vector<TagRow>& rows) {
    std::vector<std::string> out;
    // A row named "home" at depth 1 with children gives "home@1+", without them "home@1".
    for (const TagRow& row : rows)
        out.push_back(QStringLiteral("%1@%2%3")
                          .arg(row.tag.name)
                          .arg(row.depth)
                          .arg(row.hasChildren ? QStringLiteral("+") : QString())
                          .toStdString());
    return out;
}

// "tag=self/rollup" by tag id, sorted; "-" for no roll-up.
inline std::string describe(const QHash<ID<Tag>, TagCount>& counts) {
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1=%2/%3")
                     .arg(it.key().rawValue)
                     .arg(it->selfCount)
                     .arg(it->rollup ? QString::number(*it->rollup) : QStringLiteral("-"));
    // Hash iteration has no fixed order, so the parts are sorted before joining; otherwise equal
    // counts could give different strings.
    parts.sort();
    return parts.join(u' ').toStdString();
}

} // namespace vorlenk::test
