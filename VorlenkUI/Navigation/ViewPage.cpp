#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHashFunctions>

namespace vorlenk {

QString ViewPage::description() const {
    if (!pin)
        return toRaw(view);
    return toRaw(view) + u'/' + pin->description();
}

size_t qHash(const ViewPage& page, size_t seed) {
    return page.pin ? qHashMulti(seed, page.view, *page.pin) : qHashMulti(seed, page.view, -1);
}

} // namespace vorlenk
