/*
 * Loads a window picture by name from the resources, preferring raw pixels that need no decoding.
 * If rawPicture rejects the raw form it returns a null image, and windowPicture loads the PNG of
 * the same name.
 */
#include "window/pictures.h"

#include <QImage>
#include <QResource>

#include <cstring>

namespace {

struct RawHeader
{
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
};

QImage rawPicture(const QString &path)
{
    const QResource resource(path);
    // The size is checked first, since the copy below reads a whole header.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(RawHeader)))
        return {};
    RawHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const auto format = QImage::Format(header.format);
    if (std::memcmp(header.magic, "LCPX", 4) != 0 ||
        (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32))
        return {};
    QImage image(int(header.width), int(header.height), format);
    // One memcpy moves all rows, so stride and total size must match exactly: 10 by 10 pixels at 4
    // bytes need 40 per line and 20 + 400 bytes in all.
    if (image.isNull() || quint32(image.bytesPerLine()) != header.bytesPerLine ||
        resource.size() != qint64(sizeof header) + image.sizeInBytes())
        return {};
    // Copied, not wrapped: the resource's bytes are not aligned for 32-bit pixels.
    std::memcpy(image.bits(), resource.data() + sizeof header, size_t(image.sizeInBytes()));
    return image;
}

} // namespace

QPixmap windowPicture(const QString &name)
{
    const QString base = QStringLiteral(":/pics/") + name;
    QImage image = rawPicture(base + QStringLiteral(".raw"));
    if (image.isNull())
        return QPixmap(base + QStringLiteral(".png"));
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}
