#include "report/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace outputfile {

std::optional<QString> refusal(const QString &path, const QString &what)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    const QString kind = info.isDir() ? QStringLiteral("a folder")
                                      : QStringLiteral("not a regular file (a FIFO or a device)");
    return QStringLiteral("Cannot write %1 %2: it is %3")
        .arg(what, QDir::toNativeSeparators(path), kind);
}

std::optional<QString> write(const QString &path, const QByteArray &bytes, const QString &what)
{
    if (const auto refused = refusal(path, what))
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot write %1 %2: %3")
            .arg(what, QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}

} // namespace outputfile
