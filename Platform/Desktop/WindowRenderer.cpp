#include "Platform/Desktop/WindowRenderer.h"

#include "Platform/Defaults/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace vorlenk {

namespace {

// Mesa reads its Boolean variables this way: "1", "y", "yes", "t", "true" in any case.
bool mesaTrue(const QString& value) {
    static const QStringList truths{QStringLiteral("1"), QStringLiteral("y"), QStringLiteral("yes"),
                                    QStringLiteral("t"), QStringLiteral("true")};
    return truths.contains(value.trimmed().toLower());
}

// Whether the environment makes Mesa rasterise on the processor whatever the machine has.
bool softwareForced(const QProcessEnvironment& environment) {
    if (mesaTrue(environment.value(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"))))
        return true;
    for (const char* name : {"GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE"}) {
        const QString driver = environment.value(QString::fromLatin1(name));
        if (!driver.isEmpty() && WindowRenderer::isSoftwareRasteriser(driver))
            return true;
    }
    // Qt's X11 platform then has no OpenGL at all.
    return environment.value(QStringLiteral("QT_XCB_GL_INTEGRATION")) == QStringLiteral("none");
}

// The connection the X server was last asked on, kept until the application has made its own.
xcb_connection_t* heldDisplay = nullptr;

// The platform Qt tries first.
QString firstPlatform(const QString& platform) {
    return platform.section(u';', 0, 0).section(u':', 0, 0).trimmed();
}

} // namespace

bool WindowRenderer::isSoftwareRasteriser(const QString& renderer) {
    static const QRegularExpression software(
        QStringLiteral(R"(\b(llvmpipe|softpipe|swrast|kms_swrast|swr|vgem)\b|software rasteri[sz]er)"),
        QRegularExpression::CaseInsensitiveOption);
    return software.match(renderer).hasMatch();
}

WindowRenderer::Choice WindowRenderer::choose(const QProcessEnvironment& environment,
                                              const std::optional<QString>& setting,
                                              const Graphics& graphics) {
    for (const char* name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"})
        if (!environment.value(QString::fromLatin1(name)).isEmpty())
            return Choice::leftToQt;
    if (setting == settingSoftware)
        return Choice::software;
    if (setting == settingHardware)
        return Choice::hardware;
    const QString platform = firstPlatform(graphics.platform);
    // Platforms that draw into memory have no GPU to offer.
    static const QStringList inMemory{QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                      QStringLiteral("vnc"), QStringLiteral("linuxfb")};
    if (inMemory.contains(platform) || softwareForced(environment))
        return Choice::software;
    if (platform == QStringLiteral("xcb") && !graphics.x11DirectRendering)
        return Choice::software;
    if (graphics.rememberedRenderer && isSoftwareRasteriser(*graphics.rememberedRenderer))
        return Choice::software;
    const bool gpu = std::any_of(graphics.renderNodeDrivers.cbegin(), graphics.renderNodeDrivers.cend(),
                                 [](const QString& driver) { return !isSoftwareRasteriser(driver); });
    return gpu ? Choice::hardware : Choice::software;
}

QStringList WindowRenderer::renderNodeDrivers() {
    QStringList drivers;
    const QStringList nodes =
        QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System, QDir::Name);
    for (const QString& node : nodes) {
        // The node's device links to the driver bound to it; a container without /sys knows none.
        const QString driver =
            QFileInfo(QStringLiteral("/sys/class/drm/%1/device/driver").arg(node)).symLinkTarget();
        drivers.append(driver.isEmpty() ? QString() : QFileInfo(driver).fileName());
    }
    return drivers;
}

bool WindowRenderer::x11DirectRendering(const QProcessEnvironment& environment) {
    const QByteArray display = environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
    // ":N", ":N.S", "unix:N" are this machine's server N; over the network OpenGL is indirect.
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:\d+(?:\.\d+)?$)"));
    if (!local.match(QString::fromLocal8Bit(display)).hasMatch())
        return false;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    bool direct = false;
    if (xcb_connection_has_error(connection) == 0) {
        // The three questions go out together and come back in one round trip.
        static constexpr std::array<const char*, 3> extensions{"DRI3", "DRI2", "NV-GLX"};
        std::array<xcb_query_extension_cookie_t, extensions.size()> cookies{};
        for (std::size_t index = 0; index < extensions.size(); ++index)
            cookies[index] = xcb_query_extension(connection, std::uint16_t(std::strlen(extensions[index])),
                                                 extensions[index]);
        for (const xcb_query_extension_cookie_t& cookie : cookies) {
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
            direct = direct || (reply && reply->present);
            std::free(reply);
        }
    }
    letGoOfDisplay();
    if (xcb_connection_has_error(connection) == 0)
        heldDisplay = connection;
    else
        xcb_disconnect(connection);
    return direct;
}

void WindowRenderer::letGoOfDisplay() {
    if (heldDisplay)
        xcb_disconnect(std::exchange(heldDisplay, nullptr));
}

WindowRenderer::Graphics WindowRenderer::probe(const QProcessEnvironment& environment,
                                               const QString& platform) {
    Graphics graphics;
    graphics.platform = platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : platform;
    graphics.renderNodeDrivers = renderNodeDrivers();
    // Without a GPU the X server's answer changes nothing, and the connection is not made.
    const bool gpu = std::any_of(graphics.renderNodeDrivers.cbegin(), graphics.renderNodeDrivers.cend(),
                                 [](const QString& driver) { return !isSoftwareRasteriser(driver); });
    if (gpu && firstPlatform(graphics.platform) == QStringLiteral("xcb"))
        graphics.x11DirectRendering = x11DirectRendering(environment);
    return graphics;
}

WindowRenderer::Choice WindowRenderer::forThisProcess(const QString& platform) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString preferences = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/Vorlenk/defaults.json");
    return choose(environment, UserDefaults::atPath(preferences)->stringValue(settingKey),
                  probe(environment, platform));
}

} // namespace vorlenk
