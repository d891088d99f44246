#include "ui/window_font.h"

#include <QStringList>

namespace quarn {
namespace {

#ifdef Q_OS_WIN
// Every Chinese Windows since Vista has it; its Latin letters and digits match its Han ones.
// Without it (wine, say) the Simplified-Chinese Noto face where installed, before any CJK face
// that happens to come first and draws the Han characters in their traditional forms.
QStringList Faces()
{
    return { QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
        QStringLiteral("Noto Sans CJK SC") };
}
#else
// The Simplified-Chinese member of the Noto CJK family (Debian's fonts-noto-cjk); its Latin
// letters and digits are narrower than those of the desktop's usual Latin face, which lets the
// captions and the seven-digit results of the narrow boxes fit.
QStringList Faces()
{
    return { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC") };
}
#endif

// Eleven pixels is the largest size at which every caption of the main window fits its box; the
// About window's description needs one pixel less.
constexpr int kMainPixels = 11;
constexpr int kAboutPixels = 10;

QFont FaceAt(int pixels)
{
    QFont font;
    font.setFamilies(Faces());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QFont MainWindowFont()
{
    return FaceAt(kMainPixels);
}

QFont AboutWindowFont()
{
    return FaceAt(kAboutPixels);
}

} // namespace quarn
