// The scale factor the windows are drawn at under Windows' display scaling.
#pragma once

namespace quarn {

// Chooses how Qt rounds the scale factor of Windows' display scaling, so that every edge of the
// windows' controls is drawn; elsewhere Qt keeps its own rounding. Call it before the application
// object is created.
void UseScaleFactorRounding();

} // namespace quarn
