/*
 * Turns an icon into a short text and back, and hashes it, with the prefix of the text telling the
 * two kinds of icon apart.
 */
#include "VorlenkUI/Model/Glyph.h"

#include <QHashFunctions>

namespace vorlenk {

QString Glyph::name() const {
    if (const auto* system = std::get_if<System>(&value))
        return system->name.isEmpty() ? QString() : QStringLiteral("symbol:") + system->name;
    // The number is the enumerator's position, so star gives "drawn:3"; reordering LucideIcon
    // changes what an existing text means.
    return QStringLiteral("drawn:") + QString::number(int(std::get<LucideIcon>(value)));
}

std::optional<Glyph> Glyph::named(const QString& name) {
    if (name.startsWith(QStringLiteral("symbol:")))
        return system(name.mid(7));
    if (name.startsWith(QStringLiteral("drawn:"))) {
        bool ok = false;
        const int raw = name.mid(6).toInt(&ok);
        // brushCleaning must stay the last enumerator, as it sets the upper bound: "drawn:12" is
        // read, "drawn:13" is refused.
        if (ok && raw >= 0 && raw <= int(LucideIcon::brushCleaning))
            return lucide(LucideIcon(raw));
    }
    return std::nullopt;
}

size_t qHash(const Glyph& glyph, size_t seed) {
    // The 0 or 1 mixed in keeps the two kinds apart, in step with equality.
    if (const auto* system = std::get_if<Glyph::System>(&glyph.value))
        return qHashMulti(seed, 0, system->name);
    return qHashMulti(seed, 1, int(std::get<LucideIcon>(glyph.value)));
}

} // namespace vorlenk
