#pragma once

#include <QCoreApplication>

// The window and the command-line tool share one name, so that they find the same settings
// (QSettings) and the same records folder (QStandardPaths::AppDataLocation).
inline void setAppIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("lora-config"));
    QCoreApplication::setApplicationName(QStringLiteral("lora-config"));
}
