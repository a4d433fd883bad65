/*
 * Checks how WindowRenderer settles on software or hardware drawing, from the test on a renderer's
 * name up to the choice for a whole machine. The first two tests hand in plain data: choose() gets
 * the environment, the user's setting and a Graphics record as arguments, so GPUs and servers the
 * test machine lacks can be described. The last test asks the real machine through
 * x11DirectRendering() and probe(), the call that fills such a record. Its expectations are
 * therefore either "no direct rendering" or a comparison with what the machine itself reports.
 */
#include "Platform/Desktop/WindowRenderer.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Choice = WindowRenderer::Choice;

// One function judges both OpenGL renderer strings and bare driver names such as "vgem" and
// "i915". Case does not count ("LLVMPIPE" is software), and "LLVM" alone proves nothing: the AMD
// and SVGA3D strings contain it and are hardware. An empty name is not software either, in line
// with the unknown driver in the next test.
TEST(WindowRenderer, NamesTheRasterisersOnTheProcessor) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"swrast", true},
        {"kms_swrast", true},
        {"LLVMPIPE", true},
        {"vgem", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics)", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
        {"i915", false},
        {"amdgpu", false},
        {"nouveau", false},
        {"", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.renderer);
        EXPECT_EQ(WindowRenderer::isSoftwareRasteriser(QString::fromUtf8(test.renderer)), test.software);
    }
}

// The choice from what the machine offers, with the user's overrides over it.
TEST(WindowRenderer, DrawsInSoftwareWhereOpenGLWouldBeARasteriser) {
    // The values go in by position: platform, drivers of the render nodes, direct rendering under
    // X11, remembered renderer. A change to the order of the fields in Graphics has to be followed
    // here.
    const WindowRenderer::Graphics gpuOnX11{QStringLiteral("xcb"), {QStringLiteral("i915")}, true, {}};
    // Under X11 a GPU in the machine is not enough: without direct rendering the expected choice
    // is software.
    const WindowRenderer::Graphics xvfbOnGpu{QStringLiteral("xcb"), {QStringLiteral("amdgpu")}, false, {}};
    const WindowRenderer::Graphics noGpuOnX11{QStringLiteral("xcb"), {}, true, {}};
    // Direct rendering is false here too, but it is a question about X11 and does not count
    // against Wayland, even with xcb listed as the second platform.
    const WindowRenderer::Graphics gpuOnWayland{
        QStringLiteral("wayland;xcb"), {QStringLiteral("amdgpu")}, false, {}};
    const WindowRenderer::Graphics noGpuOnWayland{QStringLiteral("wayland"), {}, false, {}};
    const WindowRenderer::Graphics vgemOnly{QStringLiteral("wayland"), {QStringLiteral("vgem")}, false, {}};
    // A list holding one empty name is not an empty list. There is a render node whose driver
    // could not be told, and that counts as a GPU, while noGpuOnWayland with no node at all gives
    // software.
    const WindowRenderer::Graphics unknownDriver{QStringLiteral("wayland"), {QString()}, false, {}};
    // One rasteriser among the drivers does not decide the matter; a single GPU beside it is
    // enough for hardware.
    const WindowRenderer::Graphics vgemAndGpu{
        QStringLiteral("xcb"), {QStringLiteral("vgem"), QStringLiteral("nouveau")}, true, {}};
    // Differs from gpuOnX11 in the platform alone, so the software expected for it can come from
    // nothing else.
    const WindowRenderer::Graphics offscreen{QStringLiteral("offscreen"), {QStringLiteral("i915")}, true, {}};
    // Two copies of gpuOnX11 that differ only in the renderer remembered from before. A remembered
    // rasteriser turns the choice to software, while a remembered GPU leaves it at hardware.
    WindowRenderer::Graphics fellBackBefore = gpuOnX11;
    fellBackBefore.rememberedRenderer = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    WindowRenderer::Graphics drewOnGpuBefore = gpuOnX11;
    drewOnGpuBefore.rememberedRenderer = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");

    // An empty `variables` means an empty environment, and an empty `setting` means the user has
    // set nothing, which is not the same as a setting with an unknown value.
    struct Case {
        const char* description;
        WindowRenderer::Graphics graphics;
        std::vector<std::pair<QString, QString>> variables;
        std::optional<QString> setting;
        Choice choice;
    };
    const QString software = WindowRenderer::settingSoftware;
    const QString hardware = WindowRenderer::settingHardware;
    // The rows fix an order of precedence. A non-empty Qt variable wins and gives leftToQt, even
    // against the setting: QT_QUICK_BACKEND=software with the hardware setting is still Qt's to
    // handle. Next comes a known setting, so hardware is chosen even under Xvfb. Last comes the
    // machine, which is also where the unknown value "fast" ends up. The Mesa rows start from
    // graphics that give hardware by themselves, so that a switch to software is visible.
    const Case cases[] = {
        {"a GPU under an X server that renders directly", gpuOnX11, {}, {}, Choice::hardware},
        {"a GPU under Xvfb or a remote desktop's server", xvfbOnGpu, {}, {}, Choice::software},
        {"no GPU under X11", noGpuOnX11, {}, {}, Choice::software},
        {"a GPU under Wayland", gpuOnWayland, {}, {}, Choice::hardware},
        {"no GPU under Wayland", noGpuOnWayland, {}, {}, Choice::software},
        {"only the virtual GEM device", vgemOnly, {}, {}, Choice::software},
        {"a node whose driver is unknown", unknownDriver, {}, {}, Choice::hardware},
        {"a GPU beside the virtual GEM device", vgemAndGpu, {}, {}, Choice::hardware},
        {"the offscreen platform", offscreen, {}, {}, Choice::software},
        {"a GPU whose hardware path fell back to llvmpipe before", fellBackBefore, {}, {}, Choice::software},
        {"a GPU whose hardware path drew on it before", drewOnGpuBefore, {}, {}, Choice::hardware},
        {"software forced for Mesa",
         gpuOnX11,
         {{QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("true")}},
         {},
         Choice::software},
        {"Mesa's software switch turned off",
         gpuOnX11,
         {{QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("0")}},
         {},
         Choice::hardware},
        {"Gallium told to use llvmpipe",
         gpuOnWayland,
         {{QStringLiteral("GALLIUM_DRIVER"), QStringLiteral("llvmpipe")}},
         {},
         Choice::software},
        {"Mesa's loader told to use swrast",
         gpuOnX11,
         {{QStringLiteral("MESA_LOADER_DRIVER_OVERRIDE"), QStringLiteral("swrast")}},
         {},
         Choice::software},
        {"Mesa's loader told to use a GPU driver",
         gpuOnX11,
         {{QStringLiteral("MESA_LOADER_DRIVER_OVERRIDE"), QStringLiteral("iris")}},
         {},
         Choice::hardware},
        {"X11 without OpenGL",
         gpuOnX11,
         {{QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none")}},
         {},
         Choice::software},
        // The user's choices, either way.
        {"the setting asks for software on a GPU", gpuOnX11, {}, software, Choice::software},
        {"the setting asks for the GPU under Xvfb", xvfbOnGpu, {}, hardware, Choice::hardware},
        {"the setting asks for the GPU without one", noGpuOnWayland, {}, hardware, Choice::hardware},
        {"a setting of no known value", xvfbOnGpu, {}, QStringLiteral("fast"), Choice::software},
        {"QT_QUICK_BACKEND on a machine without a GPU",
         noGpuOnX11,
         {{QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi")}},
         {},
         Choice::leftToQt},
        {"QT_QUICK_BACKEND over the setting",
         gpuOnX11,
         {{QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software")}},
         hardware,
         Choice::leftToQt},
        {"Qt's older name for it",
         noGpuOnX11,
         {{QStringLiteral("QMLSCENE_DEVICE"), QStringLiteral("rhi")}},
         {},
         Choice::leftToQt},
        {"an RHI backend named",
         xvfbOnGpu,
         {{QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("vulkan")}},
         {},
         Choice::leftToQt},
        {"QT_QUICK_BACKEND set but empty",
         noGpuOnX11,
         {{QStringLiteral("QT_QUICK_BACKEND"), QString()}},
         {},
         Choice::software},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.description);
        // Starts empty rather than as a copy of the test process's environment, so a variable set
        // in the developer's shell does not reach choose() through it. A new one for each row
        // keeps one row's variables out of the next.
        QProcessEnvironment environment;
        for (const auto& [name, value] : test.variables)
            environment.insert(name, value);
        EXPECT_EQ(WindowRenderer::choose(environment, test.setting, test.graphics), test.choice);
    }
}

// An X server on another host or one that does not answer offers no direct rendering, and no GPU
// means the server is not asked at all.
TEST(WindowRenderer, ProbesNoDirectRenderingWhereNoLocalServerAnswers) {
    // An empty name, a local number, another host, and the form SSH forwarding uses, which names
    // this machine but goes over TCP. The ":65000" row relies on no X server running under that
    // number.
    for (const char* display : {"", ":65000", "elsewhere:0", "localhost:10.0"}) {
        SCOPED_TRACE(display);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        EXPECT_FALSE(WindowRenderer::x11DirectRendering(environment));
        WindowRenderer::letGoOfDisplay();
    }
    // Holds neither DISPLAY nor WAYLAND_DISPLAY, so the platform in the result can come only from
    // QT_QPA_PLATFORM.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const WindowRenderer::Graphics graphics = WindowRenderer::probe(environment, {});
    EXPECT_EQ(graphics.platform, QStringLiteral("wayland"));
    // Compared with a second look at the same machine instead of a fixed list, so the test holds
    // on a build machine without any render node as well.
    EXPECT_EQ(graphics.renderNodeDrivers, WindowRenderer::renderNodeDrivers());
    EXPECT_FALSE(graphics.x11DirectRendering);
}

} // namespace
} // namespace vorlenk::test
