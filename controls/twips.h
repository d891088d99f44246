// Places and sizes of both windows are laid out in twips (1/1440 inch).
#pragma once

namespace quarn::controls {

// Fifteen twips make one device-independent pixel at 96 dots per inch; Qt scales pixels for the
// screen itself.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// To the nearest pixel. The main window is laid out in whole pixels, where any rounding agrees;
// the About window's rule ends at 5654 twips, 376.93 pixels, which only rounding to nearest places
// where it was drawn. Fifteen is odd, so no twips value lies halfway between two pixels.
constexpr int Pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace quarn::controls
