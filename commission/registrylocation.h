#pragma once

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

    // PostgreSQL, as QSqlDatabase takes it. The driver quotes host, database and user itself;
    // connectOptions holds every other keyword already quoted for libpq, separated by ';'.
    QString host; // a name, an address, or a socket folder (begins with "/"); empty: libpq's
    int port = -1;
    QString databaseName;
    QString userName;
    QString connectOptions;

    // For messages and connection names: the file, or the server without any secret.
    QString describe() const;
};

struct LocationResult
{
    std::optional<RegistryLocation> location;
    QString error; // names what in the text is refused; empty on success

    bool ok() const { return location.has_value(); }
};

namespace registrylocation {

// The default: AppDataLocation + "/registry.sqlite".
QString defaultSqlitePath();

// The location from the text a person gave:
//   empty                                  the default SQLite file
//   postgresql://user@host:port/db?k=v     a PostgreSQL URL (postgres:// too)
//   host=... port=... dbname=... user=...  a libpq connection string (keyword=value pairs)
//   anything else                          the path of an SQLite file
// Refused: a password anywhere in it (the password file holds it), a keyword libpq does not
// know, a value holding ';' (the driver's separator), more than one host, a bad port.
LocationResult parse(const QString &text);

// The name of the network file system the folder lies on ("nfs", "cifs", "fuse"...), or
// nothing for a local one. SQLite's file locks cannot be trusted there. Linux only; elsewhere
// nothing.
std::optional<QString> networkFileSystem(const QString &folder);

// The network file system a statfs f_type stands for, or nothing.
std::optional<QString> networkFileSystemName(qint64 type);

} // namespace registrylocation
