#pragma once

#include <QString>

// Diagnostic lines for whoever watches the tool's standard output.
void diag(const QString &line);
