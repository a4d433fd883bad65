#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>

namespace vorlenk {

// The images of small pictures many items show alike (icons, completion rings), kept per thread and
// keyed by the picture's value, so that every item showing one look shares one image.
template <typename Picture> class PictureStore {
public:
    // The image of `picture`: the kept one, else a new one of `pixels` at `devicePixelRatio` that `paint`
    // draws on, kept when `keep` is true. Null when `pixels` is empty.
    template <typename Paint>
    static QImage image(const Picture& picture, const QSize& pixels, double devicePixelRatio, bool keep,
                        Paint&& paint) {
        QHash<Picture, QImage>& kept = keptOnThisThread();
        if (const auto found = kept.constFind(picture); found != kept.cend())
            return *found;
        if (pixels.isEmpty())
            return {};
        // An image painted on keeps its paint engine, several times the size of its pixels, for as long
        // as it lives: pictures are painted on one canvas per thread and handed out as copies without one.
        thread_local QImage canvas;
        if (canvas.size() != pixels)
            canvas = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(devicePixelRatio);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            paint(painter);
        }
        QImage image = canvas.copy();
        if (keep)
            PictureStore::keep(picture, image);
        return image;
    }

    // Keeps `image`, the image of `picture` (drawn here or on another thread), in the store of this thread.
    static void keep(const Picture& picture, QImage image) {
        QHash<Picture, QImage>& kept = keptOnThisThread();
        // Past this the store starts again rather than tracking which pictures were asked for last:
        // enough for every look the sidebars and a long list show at once, and an animation running.
        if (kept.size() >= 512)
            kept.clear();
        kept.insert(picture, std::move(image));
    }

    // How many images the store of this thread holds; for tests of the store itself.
    static qsizetype keptImages() { return keptOnThisThread().size(); }

private:
    static QHash<Picture, QImage>& keptOnThisThread() {
        thread_local QHash<Picture, QImage> kept;
        return kept;
    }
};

} // namespace vorlenk
