#include "VorlenkUI/Shell/AboutPanel.h"

#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Model/UiText.h"

#include <QQmlComponent>
#include <stdexcept>

namespace vorlenk {

AboutPanel::AboutPanel(QString version, BuildInfo build, QObject* parent)
    : QObject(parent), version_(std::move(version).trimmed()), build_(std::move(build)) {}

AboutPanel::~AboutPanel() {
    delete window_.data();
}

QString AboutPanel::title() const {
    return uiText("menu.about", "About Vorlenk");
}

std::optional<QString> AboutPanel::buildText(const BuildInfo& build) {
    if (std::optional<QString> about = build.aboutVersion())
        return about;
    return build.build;
}

QString AboutPanel::versionLine(const QString& version, const BuildInfo& build) {
    const std::optional<QString> text = buildText(build);
    if (version.isEmpty())
        return text.value_or(QString());
    const QString line = uiText("about.version", "Version %1").arg(version);
    return text ? line + QStringLiteral(" (") + *text + u')' : line;
}

void AboutPanel::show() {
    if (!window_) {
        ViewModules::prepare(engine_);
        QQmlComponent component(&engine_, source());
        QObject* made = component.createWithInitialProperties(
            {{QStringLiteral("about"), QVariant::fromValue<QObject*>(this)}});
        window_ = qobject_cast<QQuickWindow*>(made);
        if (!window_) {
            delete made;
            throw std::runtime_error(component.errorString().toStdString());
        }
        AppliedAppearance::adopt(window_);
    }
    window_->show();
    window_->raise();
    window_->requestActivate();
}

} // namespace vorlenk
