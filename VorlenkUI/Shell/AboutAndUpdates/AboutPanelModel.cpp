#include "VorlenkUI/Shell/AboutAndUpdates/AboutPanelModel.h"

#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Model/UiText.h"

#include <QQmlComponent>
#include <stdexcept>

namespace vorlenk {

AboutPanelModel::AboutPanelModel(QString version, BuildInfo build, QObject* parent)
    : QObject(parent), version_(std::move(version).trimmed()), build_(std::move(build)) {}

AboutPanelModel::~AboutPanelModel() {
    delete window_.data();
}

QString AboutPanelModel::title() const {
    return uiText("menu.about", "About Vorlenk");
}

std::optional<QString> AboutPanelModel::buildText(const BuildInfo& build) {
    if (std::optional<QString> about = build.aboutVersion())
        return about;
    return build.build;
}

QString AboutPanelModel::versionLine(const QString& version, const BuildInfo& build) {
    const std::optional<QString> text = buildText(build);
    if (version.isEmpty())
        return text.value_or(QString());
    const QString line = uiText("about.version", "Version %1").arg(version);
    return text ? line + QStringLiteral(" (") + *text + u')' : line;
}

void AboutPanelModel::show() {
    if (!window_) {
        engine_ = std::make_unique<QQmlEngine>();
        ViewModules::prepare(*engine_);
        QQmlComponent component(engine_.get(), source());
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

#include "moc_AboutPanelModel.cpp"
