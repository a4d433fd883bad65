#pragma once

#include "Platform/Process/BuildInfo.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vorlenk {

// The About panel: the brand mark, the product's name and its version line, which carries the build
// text beside the version: the build number and the source commit when the build knows its commit,
// the build number alone when it does not, nothing in brackets when it knows neither. The window is made
// on first show and brought forward on every later one. Main thread only.
class AboutPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)

public:
    static QUrl source() { return QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Shell/AboutPanel.qml")); }

    // The program's version ("0.1.0", may be empty) and its build information.
    AboutPanelModel(QString version, BuildInfo build, QObject* parent = nullptr);
    ~AboutPanelModel() override;

    QString title() const;
    QString name() const { return QStringLiteral("Vorlenk"); }
    QString versionLine() const { return versionLine(version_, build_); }
    int width() const { return 300; }

    // "Version 0.1.0 (build text)"; without a version only the build text, without both nothing.
    static QString versionLine(const QString& version, const BuildInfo& build);
    // What stands in brackets: the About version (build and commit) when there is a commit, else the
    // build number; none without either.
    static std::optional<QString> buildText(const BuildInfo& build);

    void show();
    QQuickWindow* window() const { return window_; }

private:
    QString version_;
    BuildInfo build_;
    // Made with the panel, the first time it shows.
    std::unique_ptr<QQmlEngine> engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace vorlenk
