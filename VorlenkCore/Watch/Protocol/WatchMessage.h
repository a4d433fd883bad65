#pragma once

// No desktop program runs the watch companion's areas: there is no watch to pair with. This one is
// exercised by tests/VorlenkCore/Watch/Protocol and the WatchMessageFuzz reader.

#include <QByteArray>
#include <QString>
#include <map>
#include <variant>

namespace vorlenk {

// One dictionary that crosses the watch link: text keys to text, a Boolean, a number or bytes (always
// the UTF-8 JSON of one record). Nothing nests at this level.
using WatchMessageValue = std::variant<QString, bool, double, QByteArray>;
using WatchMessage = std::map<QString, WatchMessageValue>;

} // namespace vorlenk
