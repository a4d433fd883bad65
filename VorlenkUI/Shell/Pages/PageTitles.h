#pragma once

#include "VorlenkUI/Shell/Title/WindowTitle.h"

#include <QHash>
#include <QObject>

namespace vorlenk {

// The titles the window's kept pages routed, by page, so that only the page on screen drives the title
// bar and a page shown again brings its last title back at once. Pages write, the window reads. One per
// window; main thread only.
class PageTitles : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QHash<ViewPage, WindowTitle>& titles() const { return titles_; }
    const WindowTitle* title(const ViewPage& page) const;

    // Stores the title under the page and tells the readers, always.
    void setTitle(const WindowTitle& title, const ViewPage& page);
    // An evicted page's title leaves; a page that never routed one tells nobody.
    void forget(const ViewPage& page);

signals:
    void titlesChanged();

private:
    QHash<ViewPage, WindowTitle> titles_;
};

} // namespace vorlenk
