#include "app/window_icon.h"

#include <QDir>
#include <QIcon>

namespace quarn {

QIcon WindowIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/window_icon"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace quarn
