#include "cli/registryoption.h"

#include "platform/appsettings.h"

#include <QSettings>

namespace registryoption {

ChosenLocation location(const std::optional<QString> &option)
{
    std::optional<QString> environment;
    if (qEnvironmentVariableIsSet(environmentVariable))
        environment = qEnvironmentVariable(environmentVariable);
    // The window's settings, wherever this copy keeps them (beside a portable copy on Windows).
    const std::unique_ptr<QSettings> settings = openAppSettings();
    std::optional<QString> window;
    if (settings->contains(registrylocation::settingKey))
        window = settings->value(registrylocation::settingKey).toString();
    return registrylocation::choose(option, environment, window);
}

} // namespace registryoption
