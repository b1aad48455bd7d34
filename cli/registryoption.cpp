#include "cli/registryoption.h"

#include <QSettings>

namespace registryoption {

ChosenLocation location(const std::optional<QString> &option)
{
    std::optional<QString> environment;
    if (qEnvironmentVariableIsSet(environmentVariable))
        environment = qEnvironmentVariable(environmentVariable);
    const QSettings settings;
    std::optional<QString> window;
    if (settings.contains(registrylocation::settingKey))
        window = settings.value(registrylocation::settingKey).toString();
    return registrylocation::choose(option, environment, window);
}

} // namespace registryoption
