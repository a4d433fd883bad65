#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// Which scene graph draws the windows, decided before the first window exists. Where OpenGL would be a
// software rasteriser (no GPU, an X server without direct rendering such as Xvfb or a remote desktop, a
// forced software driver), Qt Quick's own software renderer draws instead: it reaches the first frame
// several times sooner and holds half the memory there. A real GPU keeps the hardware path, and a choice
// of the user's (QT_QUICK_BACKEND, an RHI backend, the "windowRenderer" preference) stands either way.
// The facts are read from the device nodes and one question to the X server, never by loading OpenGL.
struct WindowRenderer {
    enum class Choice {
        // Qt's own reading stands: the user named a backend in the environment.
        leftToQt,
        hardware,
        software,
    };

    // What the machine offers the window, as `probe` reads it.
    struct Graphics {
        // The window system platform Qt will use, in QT_QPA_PLATFORM's form ("xcb", "wayland;xcb", …).
        QString platform;
        // The kernel driver behind each render node (/dev/dri/renderD*); empty text where it is unknown.
        QStringList renderNodeDrivers;
        // Whether the X server lets its clients render directly on the GPU (DRI3, DRI2 or NVIDIA's GLX);
        // not looked at on other platforms.
        bool x11DirectRendering = false;
        // The OpenGL renderer the hardware path reported at an earlier start on the same devices.
        std::optional<QString> rememberedRenderer;
    };

    // The preference's key and its values; any other value decides as if none were stored.
    static inline const QString settingKey = QStringLiteral("windowRenderer");
    static inline const QString settingSoftware = QStringLiteral("software");
    static inline const QString settingHardware = QStringLiteral("hardware");

    static Choice choose(const QProcessEnvironment& environment, const std::optional<QString>& setting,
                         const Graphics& graphics);
    // Whether an OpenGL renderer string or a driver name names a rasteriser on the processor: Mesa's
    // llvmpipe, softpipe and swrast, and the kernel's virtual GEM device that has no GPU behind it.
    static bool isSoftwareRasteriser(const QString& renderer);

    // The choice for this process from its environment, the user's preferences and `probe`.
    static Choice forThisProcess(const QString& platform);
    // Reads the render nodes and, for an X11 platform, asks the X server of DISPLAY about direct
    // rendering. `platform` is the one Qt will use; empty reads QT_QPA_PLATFORM.
    static Graphics probe(const QProcessEnvironment& environment, const QString& platform);
    // The render nodes' drivers in the order of the nodes' names.
    static QStringList renderNodeDrivers();
    // Whether the X server of DISPLAY offers direct rendering; false for a server on another host (its
    // OpenGL is indirect) and for one that does not answer. The connection that asked stays open until
    // letGoOfDisplay(): an X server whose last client leaves resets itself (Xvfb takes some 30 ms), and
    // the application's own connection would wait for that.
    static bool x11DirectRendering(const QProcessEnvironment& environment);
    // Closes the connection the last question was asked on, once the application has its own.
    static void letGoOfDisplay();
};

} // namespace vorlenk
