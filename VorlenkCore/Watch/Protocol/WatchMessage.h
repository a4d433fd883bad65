#pragma once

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
