#pragma once

#include "write/unitcompare.h"
#include "write/unitwrite.h"
#include "link/unitreading.h"

#include <QString>

// The tool's exit status: one meaning per code, so that a script can act on it.
enum class ExitStatus {
    Ok = 0,            // every unit was read, or written and verified
    NotTaken = 1,      // a unit did not take a setting, or could not be verified after a write
    Usage = 2,         // bad usage, a bad profile or setting, a record or --log that cannot be
                       // used; nothing was done
    PortNotOpened = 3, // a port could not be opened
    NoAnswer = 4,      // a unit did not answer, could not be read, or is not the unit read;
                       // nothing was written to it
    Interrupted = 5,   // stopped by a signal (Ctrl+C, SIGTERM, SIGHUP) before the end
    NotRecorded = 6,   // a record row, the registry's row, the --log file, an output file or
                       // stdout could not be written
    PortLost = 7,      // a port was lost in the middle (adapter pulled); a write may be half done
    NoRegistry = 8,    // the unit registry could not be used; nothing was written to the unit
    // The registry refused the unit: the local ID to give is another unit's, or the unit was
    // commissioned before and may be another one (see --if-done); nothing was written to it.
    RegistryRefused = 9,
};

namespace exitstatus {

int code(ExitStatus status);

// With several ports the worst one is reported: Interrupted, then NotTaken (a unit may be
// half-written), PortLost (so may this one), NotRecorded (a unit may be written with no trace of
// it), RegistryRefused, NoRegistry, NoAnswer, PortNotOpened, Ok. Usage ends the tool before any
// port is used.
ExitStatus worse(ExitStatus a, ExitStatus b);

// The status of a read or compare that ended with this trouble.
ExitStatus ofRead(const ReadResult &read);

// The status of an Apply: written but not verified is NotTaken, unless a stop request or a lost
// port stopped it.
ExitStatus ofApply(const unitwrite::Outcome &result);

// "ok", "not-taken", "usage", "port-not-opened", "no-answer", "interrupted", "not-recorded",
// "port-lost", "no-registry", "registry-refused": for JSON.
QString word(ExitStatus status);

} // namespace exitstatus
