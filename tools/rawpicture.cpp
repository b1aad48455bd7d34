// Build step: turns a PNG into the pixels the window draws, so that start-up copies them instead
// of decoding and converting the PNG. Output: "LCPX", then width, height, bytes per line and the
// QImage format as 32-bit numbers, then the rows, all in this machine's byte order
// (the build runs where the tool runs; a cross build keeps the PNGs).
//
// usage: rawpicture IN.png OUT.raw
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture IN.png OUT.raw\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    // The conversion a raster pixmap makes of a picture when it is loaded.
    const QImage image = source.convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    const quint32 header[4] = {quint32(image.width()), quint32(image.height()),
                               quint32(image.bytesPerLine()), quint32(image.format())};
    out.write("LCPX", 4);
    out.write(reinterpret_cast<const char *>(header), sizeof header);
    out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    out.close();
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
