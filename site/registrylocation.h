#pragma once

#include "text/phrase.h"

#include <QString>

#include <optional>

// Where the unit registry lives: an SQLite file on this computer (nothing to set up), or a
// PostgreSQL server that the stations of a site share. The faces keep the location's text in
// their settings, so it never carries a password: libpq takes that from its password file
// (~/.pgpass) or a service file (PGSERVICE).
struct RegistryLocation
{
    enum class Engine { Sqlite, Postgres };

    Engine engine = Engine::Sqlite;
    QString sqlitePath; // SQLite: the file, absolute
    // SQLite: the file may be made where there is none. Only at the default location or when a
    // person asked for a new registry there: a path with a typo in it is refused, not made.
    bool create = false;
    // Set when the text given is no location: a registry here fails every call with it (and
    // names the text), so that a face that cannot use the chosen registry never uses another.
    text::Phrase refusal;
    QString given;

    // PostgreSQL, as QSqlDatabase takes it. The driver quotes host, database and user itself;
    // connectOptions holds every other keyword already quoted for libpq, separated by ';'.
    QString host; // a name, an address, or a socket folder (begins with "/"); empty: libpq's
    int port = -1;
    QString databaseName;
    QString userName;
    QString connectOptions;

    // For messages: the file, or the server without any secret.
    text::Phrase described() const;
    // The same in English, for connection names, stored rows and exports.
    QString describe() const { return described().english(); }
};

struct LocationResult
{
    std::optional<RegistryLocation> location;
    text::Phrase error; // names what in the text is refused; empty on success

    bool ok() const { return location.has_value(); }
};

// Where the location in use came from. The command-line tool takes --registry, else the
// environment, else the window's choice, else the default; the window its own choice, else the
// default. One order for both, so that a station uses one registry whichever face it works in.
enum class LocationSource { Option, Environment, Window, Default };

struct ChosenLocation
{
    LocationResult parsed;
    LocationSource source = LocationSource::Default;
    QString text; // as given; empty for the default

    bool ok() const { return parsed.ok(); }
    const RegistryLocation &location() const { return *parsed.location; }
};

namespace registrylocation {

inline const char environmentVariable[] = "LORA_CONFIG_REGISTRY";
// The window's choice, in the settings both faces share.
inline const QString settingKey = QStringLiteral("registry/location");

// The default: AppDataLocation + "/registry.sqlite".
QString defaultSqlitePath();

// The location from the text a person gave:
//   empty                                  the default SQLite file
//   postgresql://user@host:port/db?k=v     a PostgreSQL URL (postgres:// too)
//   host=... port=... dbname=... user=...  a libpq connection string (keyword=value pairs)
//   anything else                          the path of an SQLite file
// Refused: a password anywhere in it (the password file holds it), a keyword libpq does not
// know, a value holding ';' (the driver's separator), more than one host, a bad port.
// Text that looks like a URL of another scheme or a mistyped one ("postgresql:/x",
// "postgressql://x"), or holds a libpq keyword but does not parse, is refused too: it is never
// taken for a file's path.
LocationResult parse(const QString &text);

// The same for a registry a person asks to be made: an SQLite file may be made there.
LocationResult parseNew(const QString &text);

// The location of a registry that refuses every call: the text and why it is no location. Its
// description names the text, unless the text holds a password.
RegistryLocation refused(const QString &text, const text::Phrase &error);

// Whether the text carries a password (a password keyword, or user:password@ in a URL), however
// else it is refused: such a text is never repeated in a message or a document.
bool holdsSecret(const QString &text);

// The location by the order above; an empty text counts as not given. Refused text is not
// passed over for the next source: the error names the source.
ChosenLocation choose(const std::optional<QString> &option,
                      const std::optional<QString> &environment,
                      const std::optional<QString> &windowChoice);

// "option", "environment", "window", "default": for JSON.
QString sourceWord(LocationSource source);

// Whether two locations are one registry: the same file, or the same server, database and user.
bool sameRegistry(const RegistryLocation &a, const RegistryLocation &b);

// The name of the network file system the folder lies on ("nfs", "cifs", "fuse"...), or
// nothing for a local one. SQLite's file locks cannot be trusted there. Linux only; elsewhere
// nothing.
std::optional<QString> networkFileSystem(const QString &folder);

// The network file system a statfs f_type stands for, or nothing.
std::optional<QString> networkFileSystemName(qint64 type);

} // namespace registrylocation
