/*
 * Ties the saved choice to the process-wide reading font: construction only reads, and each
 * assignment saves, publishes and then notifies.
 */
#include "VorlenkUI/Design/Appearance/ReadingFontStore.h"

namespace vorlenk {

namespace {
const QString key = QStringLiteral("readingFont");
}

// font_ is declared before defaults_, so the pointer is read before it is moved from. Swapping the
// members would break this.
ReadingFontStore::ReadingFontStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent),
      font_(readingFontFromRaw(defaults->stringValue(key).value_or(QString())).value_or(ReadingFont::system)),
      defaults_(std::move(defaults)) {}

void ReadingFontStore::setFont(ReadingFont font) {
    const bool changed = font != font_;
    font_ = font;
    defaults_->set(key, toRaw(font));
    setCurrentReadingFont(font);
    if (changed)
        emit fontChanged();
}

} // namespace vorlenk

#include "moc_ReadingFontStore.cpp"
