#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Watch/Model/WatchLayout.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The user's watch layout, kept as its JSON text under "watch.layout" in the user's preferences. Starts
// from the stored layout, or the default when nothing readable is stored; it is not resolved against the
// plans here. Writes back on every change to a different value. Main thread only.
class WatchLayoutStore : public QObject {
    Q_OBJECT
public:
    static inline const QString key = QStringLiteral("watch.layout");

    explicit WatchLayoutStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    const WatchLayout& layout() const { return layout_; }
    void setLayout(const WatchLayout& layout);

signals:
    void layoutChanged();

private:
    std::shared_ptr<UserDefaults> defaults_;
    WatchLayout layout_;
};

} // namespace vorlenk
