#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"

namespace vorlenk {

QString toRaw(WatchTaskFrame::Section section) {
    return section == WatchTaskFrame::Section::open ? QStringLiteral("open") : QStringLiteral("logged");
}

std::optional<WatchTaskFrame::Section> watchTaskFrameSectionFromRaw(const QString& raw) {
    if (raw == QLatin1String("open"))
        return WatchTaskFrame::Section::open;
    if (raw == QLatin1String("logged"))
        return WatchTaskFrame::Section::logged;
    return std::nullopt;
}

JsonValue JsonCodec<WatchTaskFrame>::encode(const WatchTaskFrame& frame) {
    JsonObject o;
    jsonPut(o, QStringLiteral("section"), toRaw(frame.section));
    jsonPut(o, QStringLiteral("tasks"), frame.tasks);
    return o;
}

WatchTaskFrame JsonCodec<WatchTaskFrame>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    const QString raw = jsonRequired<QString>(o, QStringLiteral("section"), path);
    const auto section = watchTaskFrameSectionFromRaw(raw);
    if (!section) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("section")),
                                      QStringLiteral("not a section: '%1'").arg(raw));
    }
    return {*section, jsonRequired<std::vector<WatchTask>>(o, QStringLiteral("tasks"), path)};
}

} // namespace vorlenk
