#include "app/scale_factor_rounding.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quarn {

#ifdef Q_OS_WIN
namespace {

// Windows' dots per inch at 100 %.
constexpr UINT kBaseDotsPerInch = 96;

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

// Whole and half factors (100, 150, 200, 250 %) are kept as they are, any other goes to the
// nearest whole one. At a quarter factor (125, 175, 225 %) a control can begin half a device pixel
// off the device grid and span a height that ends three quarters into one; the Windows style then
// rounds the themed part it draws (a push button, a scroll-bar arrow) one device pixel taller than
// the clip of the widget it paints in, and the part's bottom edge falls outside the clip or over
// the part below. At whole and half factors every edge lies on a whole or half device pixel, where
// the style and the clip round alike.
Qt::HighDpiScaleFactorRoundingPolicy ScaleFactorRounding(UINT dotsPerInch)
{
    return dotsPerInch % (kBaseDotsPerInch / 2) == 0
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
