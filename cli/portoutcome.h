#pragma once

#include "cli/exitstatus.h"
#include "site/registry.h"
#include "text/phrase.h"
#include "write/unitcompare.h"
#include "write/unitwrite.h"

#include <QString>

#include <optional>

// What one port's conversation came to.
struct PortOutcome
{
    QString port;
    ExitStatus status = ExitStatus::Ok;
    ReadResult read;                            // read
    unitcompare::CompareResult compare;               // compare
    std::optional<unitwrite::Outcome> apply;    // apply, set
    std::optional<QString> counterId;           // the local ID the registry reserved for this unit
    std::optional<registry::Unit> done;         // the unit held an ID its network gave before
    bool counterIdHeld = false;                 // the unit holds counterId as the write left it
    std::optional<registry::Unit> conflictWith; // read back on a pair this other unit holds
    bool identityUnchecked = false;             // left in Radio mode: no local ID to check
    text::Phrase recordError;                   // the record row could not be written
    text::Phrase registryError;                 // the registry's row could not be written
    bool registryPending = false;               // it waits in the journal for the registry
};
