#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWindow;

namespace vorlenk {

// Keys a quick typist sends while a text field the window asked for is still being made: they are offered
// to `take` before any control sees them, so that the control still holding the keyboard (the field just
// left, the title of an editor that has ended) never takes them and no single-key command acts on them.
// Repeats are left alone. Main thread only.
class TypeAheadKeys : public QObject {
public:
    using Take = std::function<bool(int key, int modifiers, const QString& text)>;

    // Watches `window` until either goes.
    TypeAheadKeys(QWindow& window, Take take, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Take take_;
};

} // namespace vorlenk
