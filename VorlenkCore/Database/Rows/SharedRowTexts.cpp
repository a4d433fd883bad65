#include "VorlenkCore/Database/Rows/SharedRowTexts.h"

namespace vorlenk {

IdText SharedRowTexts::text(QByteArrayView utf8) {
    if (utf8.isEmpty())
        return IdText::fromUtf8(utf8);
    if (const auto found = texts_.constFind(utf8); found != texts_.cend())
        return found.value();
    IdText made = IdText::fromUtf8(utf8);
    texts_.insert(QByteArrayView(made.toUtf8()), made);
    return made;
}

} // namespace vorlenk
