#include "VorlenkCore/Watch/Relays/WatchLayoutStore.h"

#include "Platform/Json/CanonicalJson.h"

namespace vorlenk {

WatchLayoutStore::WatchLayoutStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)), layout_(WatchLayout::defaultLayout()) {
    if (const auto stored = defaults_->stringValue(key)) {
        try {
            layout_ = JsonCodec<WatchLayout>::decode(CanonicalJson::parse(*stored), key);
        } catch (const JsonError&) {
            // A layout that does not read is the default layout.
        }
    }
}

void WatchLayoutStore::setLayout(const WatchLayout& layout) {
    if (layout == layout_)
        return;
    layout_ = layout;
    defaults_->set(key, CanonicalJson::writeText(JsonCodec<WatchLayout>::encode(layout_)));
    emit layoutChanged();
}

} // namespace vorlenk

#include "moc_WatchLayoutStore.cpp"
