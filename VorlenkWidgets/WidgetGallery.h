#pragma once

#include "VorlenkWidgets/WidgetView.h"

#include <QObject>
#include <QVariantList>
#include <vector>

namespace vorlenk {

// The widget host's stand-in for a desktop's widget gallery, in every widget's menu: each kind the host
// draws, by name, and Add for the ones not on the desktop now. Adding brings the widget back where it
// was, in front of the windows so the person sees where it went.
class WidgetGallery : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString addLabel READ addLabel CONSTANT)
    // {"kind", "label", "enabled"} for every kind in list order; a shown one is not enabled.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    explicit WidgetGallery(QObject* parent = nullptr);

    // The views it offers; the host keeps them alive as long as the gallery.
    void setViews(std::vector<WidgetView*> views);

    QString addLabel() const;
    const QVariantList& entries() const { return entries_; }
    Q_INVOKABLE void add(const QString& kind);

signals:
    void entriesChanged();
    void added(vorlenk::WidgetView* view);

private:
    void follow();

    std::vector<WidgetView*> views_;
    QVariantList entries_;
};

} // namespace vorlenk
