#include "ui/window_font.h"

#include <QFontDatabase>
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

// The first of the faces that is installed, or the first of them when none is, which the font
// database then replaces as it would any missing face. One face is named, not the list: with a
// second family named, Qt asks fontconfig for every script's whole list of fallback faces as soon
// as the face is loaded, and asking whether a family is installed has fontconfig resolve the
// name each time. The installed faces do not change while the program runs, so the list of them
// is read once.
const QString &InstalledFace()
{
    static const QString kFace = [] {
        const QStringList faces = Faces();
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : faces)
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        return faces.front();
    }();
    return kFace;
}

QFont FaceAt(int pixels)
{
    QFont font;
    font.setFamily(InstalledFace());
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
