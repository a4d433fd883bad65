#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

// Thumbnails of files on this computer, made with the image readers Qt has: a picture the readers know
// is scaled down to fit a square of side × scale pixels (a scale below 1 counts as 1) and keeps its
// proportions; any other file (a PDF, a document) gets none and the tile keeps its symbol. Reading and
// scaling run on the shared thread pool; the caller resumes on its own thread.
namespace ThumbnailRenderer {

// The pixel side for a side in points at a display scale.
int pixelSide(int side, double scale);
// Synchronous; any thread. None when the file is not an image Qt can read.
std::optional<QImage> render(const QString& path, int side, double scale);
QCoro::Task<std::optional<QImage>> renderThumbnail(QString path, int side, double scale);

} // namespace ThumbnailRenderer

} // namespace vorlenk
