#include "app/window_icon.h"

#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QWidget>

#include <array>

namespace quarn {
namespace {

// The sizes of the drawing in window_icon.qrc, each named after its size, the smallest first: a
// window manager that shows one size only takes the first one _NET_WM_ICON holds.
constexpr std::array kIconSizes { 16, 24, 32, 48, 256 };

// With each file's size given, the icon reads a picture only when a size of it is asked for.
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/window_icon/%1.png").arg(size), QSize(size, size));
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
