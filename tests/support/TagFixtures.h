#pragma once

#include "VorlenkCore/Records/Tag.h"
#include "VorlenkCore/Records/TagMirror.h"
#include "VorlenkCore/Records/TagRow.h"

#include <QSet>
#include <initializer_list>
#include <string>
#include <vector>

namespace vorlenk::test {

inline Tag tag(const char* id, const char* name, const char* parent = nullptr) {
    Tag t{.id = ID<Tag>(id), .name = QString::fromUtf8(name)};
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
    for (const TagRow& row : rows)
        out.push_back(QStringLiteral("%1@%2%3")
                          .arg(row.tag.name)
                          .arg(row.depth)
                          .arg(row.hasChildren ? QStringLiteral("+") : QString())
                          .toStdString());
    return out;
}

} // namespace vorlenk::test
