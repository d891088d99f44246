#include "app/window_icon.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace quarn {
namespace {

// The sizes of the drawing in window_icon.qrc, each named after its size, the smallest first: a
// window manager that shows one size only takes the first one _NET_WM_ICON holds.
constexpr std::array kIconSizes { 16, 24, 32, 48, 256 };

// Every picture is read by one PNG reader told its format: a reader left to find the format
// itself has Qt load every image-format plugin installed and ask each whether it knows the file.
QIcon WindowIcon()
{
    QImageReader reader;
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    QIcon icon;
    for (const int size : kIconSizes) {
        reader.setFileName(QStringLiteral(":/window_icon/%1.png").arg(size));
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Sets the icon on the watched window once its first paint event has been handled: the call is
// queued, so it runs after the painted picture has been flushed to the screen.
class IconAfterFirstPaint final : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget &window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window_.setWindowIcon(WindowIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &window_;
};

} // namespace

void SetWindowIconAfterFirstPaint(QWidget &window)
{
    new IconAfterFirstPaint(window);
}

} // namespace quarn
