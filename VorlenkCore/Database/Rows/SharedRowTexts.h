#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace vorlenk {

// The texts a read of many rows meets again and again (the ids of a project, an area, a tag, of a parent
// that is itself a row read) held as one text each: every row naming a project otherwise keeps a copy of
// its id of its own, some megabytes at tens of thousands of tasks. A text met before is found by the UTF-8
// bytes the database holds, so a row that repeats one makes no text of its own to let go of again. One
// read on one thread at a time; the rows keep their texts after the pool has gone.
class SharedRowTexts {
public:
    // The text of these UTF-8 bytes, the one met before when there was one.
    QString text(QByteArrayView utf8);

private:
    static constexpr std::size_t blockBytes = 64 * 1024;

    // The bytes of the texts kept, for the keys to view, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = blockBytes;
    QHash<QByteArrayView, QString> texts_;
};

} // namespace vorlenk
