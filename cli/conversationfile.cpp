#include "cli/conversationfile.h"

std::optional<QString> ConversationFile::open(const QString &path)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QStringLiteral("cannot write the log %1: %2").arg(path, file_.errorString());
    return std::nullopt;
}

void ConversationFile::append(const QStringList &lines)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!file_.isOpen())
        return;
    for (const QString &line : lines)
        file_.write((line + QLatin1Char('\n')).toUtf8());
    file_.flush();
}
