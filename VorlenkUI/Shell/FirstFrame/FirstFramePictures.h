#pragma once

#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QQuickItem;

namespace vorlenk {

// The icons of glyphs the main window's first frame draws, kept from one start to the next: each reads and
// parses an outline or builds a drawn icon's path before it paints it, some sixth of that frame's layout.
// The ones the last start drew are drawn on a thread of their own while the main thread makes the window,
// and handed to the main thread's store before the frame asks for them; a look that has changed since
// (another palette, another scale, another sidebar) is drawn by the frame itself as before. Projects'
// rings are cheap to draw and are left to the frame.
struct FirstFramePictures {
    static inline const QString key = QStringLiteral("mainWindowFirstPictures");
    // Never more than this many are kept or made: the first frame of a window shows a few dozen.
    static constexpr qsizetype limit = 128;

    // Every glyph picture the icon items under `root` show, shown or not (a hidden item is polished too),
    // each once, in the order the items come.
    static std::vector<PaintedIconPicture> shownUnder(QQuickItem& root);

    // A glyph picture as one line of text, and back: none for anything else, and for a text that is not
    // one such line with every number within the bounds an icon of the views keeps to.
    static QString text(const PaintedIconPicture& picture);
    static std::optional<PaintedIconPicture> parse(const QString& text);
    static QStringList texts(const std::vector<PaintedIconPicture>& pictures);

    struct Drawn {
        PaintedIconPicture picture;
        QImage image;
    };
    // The image of each picture the texts name, drawn on the calling thread, as the picture's own item
    // would draw it; a text that does not parse is passed over.
    static std::vector<Drawn> draw(const QStringList& texts);
    // Keeps the images in the store of the calling thread.
    static void keep(const std::vector<Drawn>& drawn);
};

} // namespace vorlenk
