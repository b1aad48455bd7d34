/*
 * Decides whether a path may be written as a file and, when it may, replaces what is there in one
 * step. write() asks refusal() first and opens nothing when that gives a reason. In both functions
 * an empty optional means there is nothing to object to, and the noun phrases fill %1 of the
 * messages.
 */
#include "report/outputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace outputfile {

text::Phrase thePage()
{
    return text::phrase("outputfile", "the page");
}

text::Phrase thePdf()
{
    return text::phrase("outputfile", "the PDF");
}

text::Phrase theExport()
{
    return text::phrase("outputfile", "the export");
}

std::optional<text::Phrase> refusal(const QString &path, const text::Phrase &what)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(path);
    if (info.isDir())
        return text::phrase("outputfile", "Cannot write %1 %2: it is a folder")
            .arg(what)
            .arg(shown);
    return text::phrase("outputfile",
                        "Cannot write %1 %2: it is not a regular file (a FIFO or a device)")
        .arg(what)
        .arg(shown);
}

std::optional<text::Phrase> write(const QString &path, const QByteArray &bytes,
                                  const text::Phrase &what)
{
    if (const auto refused = refusal(path, what))
        return refused;
    QSaveFile file(path);
    // The size test stops a short write before commit(), which alone puts the temporary file in
    // place of path; without it QSaveFile drops the new content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return text::phrase("outputfile", "Cannot write %1 %2: %3")
            .arg(what)
            .arg(QDir::toNativeSeparators(path))
            .arg(text::Phrase::fact(file.errorString()));
    return std::nullopt;
}

} // namespace outputfile
