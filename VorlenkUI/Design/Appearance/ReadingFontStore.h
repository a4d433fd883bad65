#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The reading font preference ("readingFont" in user defaults), shared by every window. Reads the
// stored value once when made (missing or unknown is the system font; nothing is written and the
// process-wide reading font is left alone). Every assignment writes the value back and sets the
// process-wide reading font, but notifies only when it changed. Main thread only.
class ReadingFontStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool openDyslexic READ openDyslexic WRITE setOpenDyslexic NOTIFY fontChanged)

public:
    explicit ReadingFontStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    ReadingFont font() const { return font_; }
    void setFont(ReadingFont font);

    bool openDyslexic() const { return font_ == ReadingFont::openDyslexic; }
    void setOpenDyslexic(bool on) { setFont(on ? ReadingFont::openDyslexic : ReadingFont::system); }

signals:
    void fontChanged();

private:
    ReadingFont font_;
    std::shared_ptr<UserDefaults> defaults_;
};

} // namespace vorlenk
