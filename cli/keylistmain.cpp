#include "cli/keylist.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <optional>

// lora-config-cli-keys SOURCE_DIR: rewrites the set command's keys in the man page and in the
// bash completion from the setting table. Exit status 0 when both are as the table says now,
// 1 when a file could not be read, understood or written.
int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: lora-config-cli-keys SOURCE_DIR\n";
        return 1;
    }
    const QString sourceDir = QFile::decodeName(argv[1]);
    const auto rewrite = [&](const QString &path, std::optional<QString> (*with)(const QString &)) {
        const QString full = sourceDir + QLatin1Char('/') + path;
        QFile in(full);
        if (!in.open(QIODevice::ReadOnly)) {
            err << full << ": " << in.errorString() << '\n';
            return false;
        }
        const QString text = QString::fromUtf8(in.readAll());
        const std::optional<QString> updated = with(text);
        if (!updated) {
            err << full << ": the list of keys is not where it was\n";
            return false;
        }
        if (*updated == text)
            return true;
        QSaveFile out(full);
        const QByteArray bytes = updated->toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            err << full << ": " << out.errorString() << '\n';
            return false;
        }
        err << "updated " << path << '\n';
        return true;
    };
    const bool page = rewrite(keylist::manPagePath, &keylist::withManPageKeys);
    const bool completion = rewrite(keylist::completionPath, &keylist::withCompletionWords);
    return page && completion ? 0 : 1;
}
