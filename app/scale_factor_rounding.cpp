#include "app/scale_factor_rounding.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>

#include <algorithm>
#include <array>
#endif

namespace quarn {

#ifdef Q_OS_WIN
namespace {

// The dots per inch of the display scaling the user has chosen. The process becomes aware of
// display scaling only once Qt starts, and until then Windows tells it 96 whatever the scaling;
// so the thread asks as a scaling-aware one for a moment.
UINT SystemDotsPerInch()
{
    const DPI_AWARENESS_CONTEXT before
        = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
    const UINT dotsPerInch = GetDpiForSystem();
    if (before != nullptr)
        SetThreadDpiAwarenessContext(before);
    return dotsPerInch;
}

// The display scalings, in dots per inch, at which the main window's layout meets a rounding
// fault of the Windows style and so is drawn at the nearest whole factor instead. At such a
// scaling a control begins half a device pixel off the device grid and spans a height that ends
// three quarters into one; the style then rounds the themed part it draws (a push button, a
// scroll-bar arrow) one device pixel taller than the clip of the widget it paints in, and the
// part's bottom edge falls outside the clip or over the part below. At 125 and 225 % and at the
// other scalings checked every edge is drawn at the scaling's own factor, which is kept so that
// Quarn is as large as the other programs on the screen.
constexpr std::array<UINT, 2> kRoundedDotsPerInch = {
    // 175 %: 清空结果, 计算 and the sheet's scroll-bar arrows lose their bottom edges.
    168,
    // 275 %: 清空结果 and 计算 lose their bottom edges.
    264,
};

Qt::HighDpiScaleFactorRoundingPolicy ScaleFactorRounding(UINT dotsPerInch)
{
    return std::ranges::find(kRoundedDotsPerInch, dotsPerInch) == kRoundedDotsPerInch.end()
        ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
        : Qt::HighDpiScaleFactorRoundingPolicy::Round;
}

} // namespace
#endif

void UseScaleFactorRounding()
{
#ifdef Q_OS_WIN
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(ScaleFactorRounding(SystemDotsPerInch()));
#endif
}

} // namespace quarn
