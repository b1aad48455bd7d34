/*
 * Chooses where settings live by looking for a file: on Windows an existing ini file beside the
 * programs wins, otherwise QSettings' default constructor decides, which relies on the
 * application's names being set beforehand.
 */
#include "platform/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

std::unique_ptr<QSettings> openAppSettings()
{
    return openAppSettings(QCoreApplication::applicationDirPath());
}

std::unique_ptr<QSettings> openAppSettings(const QString &programFolder)
{
#ifdef Q_OS_WIN
    const QString portable = QDir(programFolder).filePath(portableSettingsFile);
    if (QFileInfo(portable).isFile())
        return std::make_unique<QSettings>(portable, QSettings::IniFormat);
#else
    Q_UNUSED(programFolder);
#endif
    return std::make_unique<QSettings>();
}
