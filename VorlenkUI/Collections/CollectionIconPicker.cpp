#include "VorlenkUI/Collections/CollectionIconPicker.h"

#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>

namespace vorlenk {

QString CollectionIconPicker::symbol(const std::optional<QString>& icon) {
    const std::optional<CollectionIcon> entry = CollectionIcon::named(icon);
    return entry ? entry->sfSymbol : CollectionIcon::defaultLucide;
}

QString CollectionIconPicker::accessibleValue(const std::optional<QString>& icon) {
    const std::optional<CollectionIcon> entry = CollectionIcon::named(icon);
    return entry ? entry->label : QString();
}

QString CollectionIconPicker::accessibleLabel() {
    return uiText("collection.editor.icon", "Icon");
}

QVariantList CollectionIconPicker::choices() {
    QVariantList result;
    for (const CollectionIcon& icon : CollectionIcon::all())
        result << QVariantMap{{QStringLiteral("lucide"), icon.lucide},
                              {QStringLiteral("symbol"), icon.sfSymbol},
                              {QStringLiteral("label"), icon.label}};
    return result;
}

} // namespace vorlenk
