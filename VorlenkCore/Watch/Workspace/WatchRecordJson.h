#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"

namespace vorlenk {

// The workspace records the watch header carries, in their own JSON form but with every instant in the
// file's number form.
struct WatchRecordJson {
    static JsonObject encode(const Project& project);
    static JsonObject encode(const Area& area);
    static JsonObject encode(const Tag& tag);
    static JsonObject encode(const Plan& plan);

    template <class Record> static Record decode(const JsonValue& json, const QString& path);
};

template <> Project WatchRecordJson::decode<Project>(const JsonValue& json, const QString& path);
template <> Area WatchRecordJson::decode<Area>(const JsonValue& json, const QString& path);
template <> Tag WatchRecordJson::decode<Tag>(const JsonValue& json, const QString& path);
template <> Plan WatchRecordJson::decode<Plan>(const JsonValue& json, const QString& path);

} // namespace vorlenk
