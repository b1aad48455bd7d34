#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The settings the window and the command-line tool share. On Windows a copy unpacked from the
// ZIP keeps them in lora-config.ini beside its programs (the ZIP ships the file; a copy taken
// to another PC takes its settings along), an installed copy in the registry under
// HKEY_CURRENT_USER\Software\lora-config. Elsewhere the platform's usual place.
std::unique_ptr<QSettings> openAppSettings();

// The same for programs in `programFolder`.
std::unique_ptr<QSettings> openAppSettings(const QString &programFolder);

// The window's language: a code of language::translated or "en", or empty (or missing) for
// the system's.
inline const QString languageKey = QStringLiteral("window/language");

// The file that makes a copy portable.
inline const QString portableSettingsFile = QStringLiteral("lora-config.ini");
