#pragma once

#include <QString>

// Diagnostic lines for whoever watches the tool's standard output.
void diag(const QString &line);

// On by default. The command-line tool turns them off: its standard output carries its results
// only. Safe to call from any thread.
void setDiagEnabled(bool on);
