#include "VorlenkUI/Model/UiText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vorlenk {

namespace {

using TextView = std::pair<std::string_view, std::string_view>;
using TextKey = std::pair<std::string, std::string>;

// Keys by their text, not their address: the same key can come from several tables, and a key may be
// built at run time.
struct TextHash {
    using is_transparent = void;
    size_t operator()(const TextView& text) const noexcept {
        const std::hash<std::string_view> hash;
        return hash(text.first) ^ (hash(text.second) * 31);
    }
    size_t operator()(const TextKey& text) const noexcept {
        return (*this)(TextView(text.first, text.second));
    }
};

struct TextEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const noexcept {
        return std::string_view(a.first) == std::string_view(b.first) &&
               std::string_view(a.second) == std::string_view(b.second);
    }
};

QString lookUp(const char* key, const char* englishDefault) {
    const QString translated = QCoreApplication::translate("Vorlenk", key);
    if (translated == QLatin1String(key))
        return QString::fromUtf8(englishDefault);
    return translated;
}

// The interface's English texts that change with a count live in a translation of their own: Qt picks a
// text's plural form only from a translation, so English needs one as every other language does. It is
// installed as each application object is made, before any view asks for a text.
void installInterfaceTranslation() {
    static QTranslator translator;
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/vorlenk/i18n/vorlenk_en.qm")))
        return;
    QCoreApplication::installTranslator(&translator);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installInterfaceTranslation)

QString uiText(const char* key, const char* englishDefault) {
    // A list builds the same few texts for every one of its rows: each is looked up once a thread. The
    // interface language is the one the program started in.
    thread_local std::unordered_map<TextKey, QString, TextHash, TextEqual> texts;
    const TextView view(key, englishDefault);
    if (const auto found = texts.find(view); found != texts.end())
        return found->second;
    return texts.emplace(TextKey(view.first, view.second), lookUp(key, englishDefault)).first->second;
}

QString uiCounted(const char* key, const char* englishDefault, qint64 count) {
    const int n = int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    const QString translated = QCoreApplication::translate("Vorlenk", key, nullptr, n);
    if (translated != QLatin1String(key))
        return translated;
    return QString::fromUtf8(englishDefault).replace(QStringLiteral("%lld"), QString::number(count));
}

} // namespace vorlenk
