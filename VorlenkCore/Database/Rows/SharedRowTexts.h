#pragma once

#include "Platform/Util/IdText.h"
#include "Platform/Util/SharedOptional.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstddef>
#include <memory>
#include <utility>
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
    IdText text(QByteArrayView utf8);
    // A value made from the text of these bytes and held out of line, the one stored value met before
    // when there was one: the rows naming one project share a single stored id, not a copy each of the
    // room an inline one takes.
    template <class T> SharedOptional<T> shared(QByteArrayView utf8) {
        return made<SharedOptional<T>>(utf8, [](const IdText& text) { return SharedOptional<T>(T(text)); });
    }
    // The value `make` gives for the text of these bytes, the one it gave before for the same bytes when
    // there was one; a value it refuses with an exception is not kept.
    template <class V, class Make> V made(QByteArrayView utf8, Make&& make) {
        const IdText kept = text(utf8);
        QHash<IdText, V>& values = madeValues<V>();
        if (const auto found = values.constFind(kept); found != values.cend())
            return found.value();
        V value = make(kept);
        values.insert(kept, value);
        return value;
    }

private:
    struct AnyMadeValues {
        virtual ~AnyMadeValues() = default;
    };
    template <class V> struct MadeValues : AnyMadeValues { QHash<IdText, V> byText; };
    template <class V> QHash<IdText, V>& madeValues() {
        // One key per type: the address of a static of this instantiation.
        static const char key = 0;
        for (auto& [type, values] : madeValues_) {
            if (type == &key)
                return static_cast<MadeValues<V>&>(*values).byText;
        }
        return static_cast<MadeValues<V>&>(
                   *madeValues_.emplace_back(&key, std::make_unique<MadeValues<V>>()).second)
            .byText;
    }

    static constexpr std::size_t blockBytes = 64 * 1024;

    // The bytes of the texts kept, for the keys to view, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = blockBytes;
    QHash<QByteArrayView, IdText> texts_;
    std::vector<std::pair<const void*, std::unique_ptr<AnyMadeValues>>> madeValues_;
};

} // namespace vorlenk
