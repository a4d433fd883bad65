#include "VorlenkUI/Shell/Title/WindowTitleRoute.h"

namespace vorlenk {

bool WindowTitleRoute::evaluate(const WindowTitle& title) {
    WindowTitleKey key = title.key();
    if (last_ == key)
        return false;
    last_ = std::move(key);
    if (!page_ || !titles_)
        return false;
    titles_->setTitle(title, *page_);
    return true;
}

} // namespace vorlenk
