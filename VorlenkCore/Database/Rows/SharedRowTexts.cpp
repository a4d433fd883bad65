#include "VorlenkCore/Database/Rows/SharedRowTexts.h"

#include <cstring>

namespace vorlenk {

IdText SharedRowTexts::text(QByteArrayView utf8) {
    if (utf8.isEmpty())
        return IdText::fromUtf8(utf8);
    // A text held in place takes no room of its own to share: one of up to 15 bytes always is, and one
    // of a UUID's length when it is a UUID; another of that length is made once, then looked for.
    IdText made;
    if (utf8.size() <= IdText::shortLength || utf8.size() == IdText::uuidLength) {
        made = IdText::fromUtf8(utf8);
        if (made.isHeldInPlace())
            return made;
    }
    if (const auto found = texts_.constFind(utf8); found != texts_.cend())
        return found.value();
    if (made.isNull())
        made = IdText::fromUtf8(utf8);
    const auto size = std::size_t(utf8.size());
    char* kept = nullptr;
    if (size > blockBytes / 4) {
        // A long text takes a block of its own and leaves the current one to the short ones.
        blocks_.push_back(std::make_unique<char[]>(size));
        kept = blocks_.back().get();
    } else {
        if (blockUsed_ + size > blockBytes) {
            blocks_.push_back(std::make_unique<char[]>(blockBytes));
            blockUsed_ = 0;
        }
        kept = blocks_.back().get() + blockUsed_;
        blockUsed_ += size;
    }
    std::memcpy(kept, utf8.data(), size);
    texts_.insert(QByteArrayView(kept, utf8.size()), made);
    return made;
}

} // namespace vorlenk
