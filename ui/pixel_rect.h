// A place laid out in twips as Qt's rectangle in device-independent pixels.
#pragma once

#include <QRect>

#include "controls/twips.h"

namespace quarn {

inline QRect PixelRect(const controls::TwipsRect &r)
{
    using controls::Pixels;
    return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
}

} // namespace quarn
