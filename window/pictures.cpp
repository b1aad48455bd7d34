/*
 * Decodes images ahead of time into a shared table guarded by a mutex, and hands each out once as
 * a pixmap. QImage is used for the table because, unlike QPixmap, it may be used outside the GUI
 * thread.
 */
#include "window/pictures.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>

namespace pictures {

const QString logo = QStringLiteral(":/pics/DeredavaRozuzorado.png");
const QString photo = QStringLiteral(":/pics/image001.png");
const QString mark = QStringLiteral(":/pics/Markonlysilver.png");

namespace {
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QImage> &decoded()
{
    static QHash<QString, QImage> images;
    return images;
}
} // namespace

void decodeAll()
{
    for (const QString &path : {logo, photo, mark}) {
        // Decoding happens before the lock is taken, so take() waits only for an insertion.
        QImage image(path);
        const QMutexLocker locker(&lock());
        decoded().insert(path, std::move(image));
    }
}

QPixmap take(const QString &path)
{
    QImage image;
    {
        const QMutexLocker locker(&lock());
        image = decoded().take(path);
    }
    // A picture not decoded yet, already taken or failed to decode is loaded from its path.
    return image.isNull() ? QPixmap(path) : QPixmap::fromImage(std::move(image));
}

} // namespace pictures
