#include "cli/registryoption.h"

namespace registryoption {

LocationResult location(const std::optional<QString> &option)
{
    const QString text = option ? *option : qEnvironmentVariable(environmentVariable);
    LocationResult result = registrylocation::parse(text);
    if (!result.ok())
        result.error = QStringLiteral("%1: %2").arg(
            option ? QStringLiteral("--registry") : QString::fromLatin1(environmentVariable),
            result.error);
    return result;
}

} // namespace registryoption
