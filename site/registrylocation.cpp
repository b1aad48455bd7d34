/*
 * Turns the text that names a registry into the path of an SQLite file or into checked PostgreSQL
 * connection fields. choose() picks the text from its possible sources and parse() decides whether
 * it is a URL, a keyword string or a path. Both PostgreSQL forms become one Keywords map, and
 * fromKeywords() is where its values are checked and sorted into host, port, database, user and
 * driver options. Errors travel as phrases in the result, so a caller must look at them before
 * using the location. The rest describes locations without showing a password, compares them, and
 * tells whether a folder lies on a network file system.
 */
#include "site/registrylocation.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Shared by parseUrl() and fromKeywords(), so a password gets the same answer in either form. The
// message does not quote the location, which would repeat the password.
text::Phrase passwordAdvice()
{
    return text::phrase(
        "RegistryLocation",
        "The registry location holds a password, and the location is kept in the settings: put the "
        "password in the PostgreSQL password file (~/.pgpass) or a service file (PGSERVICE) "
        "instead");
}

// The libpq keywords a location may carry besides host, port, dbname and user. Left out on
// purpose: password and sslpassword (secrets), options and client_encoding (they change how
// the server runs our statements).
const QStringList passedKeywords = {
    QStringLiteral("hostaddr"),
    QStringLiteral("passfile"),
    QStringLiteral("service"),
    QStringLiteral("connect_timeout"),
    QStringLiteral("application_name"),
    QStringLiteral("fallback_application_name"),
    QStringLiteral("keepalives"),
    QStringLiteral("keepalives_idle"),
    QStringLiteral("keepalives_interval"),
    QStringLiteral("keepalives_count"),
    QStringLiteral("tcp_user_timeout"),
    QStringLiteral("sslmode"),
    QStringLiteral("requiressl"),
    QStringLiteral("sslcompression"),
    QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),
    QStringLiteral("sslrootcert"),
    QStringLiteral("sslcrl"),
    QStringLiteral("sslcrldir"),
    QStringLiteral("sslsni"),
    QStringLiteral("requirepeer"),
    QStringLiteral("ssl_min_protocol_version"),
    QStringLiteral("ssl_max_protocol_version"),
    QStringLiteral("gssencmode"),
    QStringLiteral("krbsrvname"),
    QStringLiteral("target_session_attrs"),
    QStringLiteral("channel_binding"),
};
// Kept apart from the unknown keywords so that fromKeywords() can say where a password belongs
// instead of only refusing the word.
const QStringList secretKeywords = {QStringLiteral("password"), QStringLiteral("sslpassword")};
// These four end up in fields of RegistryLocation; the passed keywords end up together in
// connectOptions.
const QStringList ownKeywords = {QStringLiteral("host"), QStringLiteral("port"),
                                 QStringLiteral("dbname"), QStringLiteral("user")};

using Keywords = QMap<QString, QString>;

// An empty error means the keywords are complete. After an error the map may still hold the pairs
// read up to that point, so the error has to be checked first.
struct Parsed
{
    Keywords keywords;
    text::Phrase error;
};

// libpq's keyword = value syntax: a value is a run without blanks, or single-quoted; a
// backslash takes the next character as it is in both.
Parsed parseConnInfo(const QString &text)
{
    // For example host=db1 dbname='my reg' user=o\'neil gives host "db1", dbname "my reg" and user
    // "o'neil". Whether a keyword is known or its value makes sense is left to fromKeywords().
    Parsed out;
    int i = 0;
    const int n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    // One pair per round. The only good way out is the end of the text where a new keyword would
    // start.
    while (true) {
        skipBlanks();
        if (i >= n)
            return out;
        QString key;
        while (i < n && text.at(i) != QLatin1Char('=') && !text.at(i).isSpace())
            key += text.at(i++);
        skipBlanks();
        if (i >= n || text.at(i) != QLatin1Char('=')) {
            out.error =
                text::phrase("RegistryLocation", "\"%1\" in the registry location has no \"=\"")
                    .arg(key);
            return out;
        }
        ++i;
        // Blanks after "=" are skipped too, so in "host= dbname=x" the host takes the value
        // "dbname=x". fromKeywords() refuses that because of the "=" in it.
        skipBlanks();
        QString value;
        if (i < n && text.at(i) == QLatin1Char('\'')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i++);
                // A backslash as the very last character has nothing to take and is kept as
                // itself.
                if (c == QLatin1Char('\\') && i < n) {
                    value += text.at(i++);
                } else if (c == QLatin1Char('\'')) {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) {
                out.error =
                    text::phrase("RegistryLocation",
                                 "The value of \"%1\" in the registry location has no closing "
                                 "quote")
                        .arg(key);
                return out;
            }
        } else {
            while (i < n && !text.at(i).isSpace()) {
                const QChar c = text.at(i++);
                if (c == QLatin1Char('\\') && i < n)
                    value += text.at(i++);
                else
                    value += c;
            }
        }
        // A later pair replaces an earlier one with the same keyword: "port=1 port=2" leaves 2.
        out.keywords.insert(key, value);
    }
}

// To be called on a part already cut out of the URL. Decoding earlier would turn an escaped
// separator into a real one: the user "a%40b" is "a@b", and its "@" must not end the user part.
QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// postgresql://[user[:password]@][host][:port][/dbname][?keyword=value&...]
Parsed parseUrl(const QString &text)
{
    Parsed out;
    QString rest = text.mid(text.indexOf(QLatin1String("://")) + 3);
    QString query;
    if (const int q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q + 1);
        rest = rest.left(q);
    }
    QString path;
    if (const int slash = rest.indexOf(QLatin1Char('/')); slash >= 0) {
        path = rest.mid(slash + 1);
        rest = rest.left(slash);
    }
    if (const int at = rest.lastIndexOf(QLatin1Char('@')); at >= 0) {
        const QString userInfo = rest.left(at);
        rest = rest.mid(at + 1);
        // Any plain colon here means a password, even an empty one as in "ann:@db1". A colon that
        // belongs to the user name has to be written %3A.
        if (userInfo.contains(QLatin1Char(':'))) {
            out.error = passwordAdvice();
            return out;
        }
        if (!userInfo.isEmpty())
            out.keywords.insert(QStringLiteral("user"), decoded(userInfo));
    }
    // Looked for before the port is split off, since "db1:5432,db2:5433" would otherwise fail with
    // a message about the port. An escaped comma gets past this and is caught in fromKeywords().
    if (rest.contains(QLatin1Char(','))) {
        out.error =
            text::phrase("RegistryLocation", "The registry location names more than one server");
        return out;
    }
    QString host = rest;
    QString port;
    // An IPv6 address has colons of its own, so it stands in brackets: in "[::1]:5433" the "]" is
    // at 4, the host becomes "::1" and the port ":5433", then "5433".
    if (host.startsWith(QLatin1Char('['))) {
        const int close = host.indexOf(QLatin1Char(']'));
        if (close < 0) {
            out.error = text::phrase("RegistryLocation",
                                     "The server address in the registry location has no \"]\"");
            return out;
        }
        // The port is taken first because close is a position in the host text, which the next
        // line shortens.
        port = host.mid(close + 1);
        host = host.mid(1, close - 1);
        if (!port.isEmpty() && !port.startsWith(QLatin1Char(':'))) {
            out.error =
                text::phrase("RegistryLocation", "The registry location's server is not host:port");
            return out;
        }
        port = port.mid(1);
    } else if (const int colon = host.indexOf(QLatin1Char(':')); colon >= 0) {
        // Without brackets the first colon divides. "db1:" has an empty port, which counts as not
        // given; a bare "::1" gives the port ":1", which fromKeywords() refuses.
        port = host.mid(colon + 1);
        host = host.left(colon);
    }
    if (!host.isEmpty())
        out.keywords.insert(QStringLiteral("host"), decoded(host));
    if (!port.isEmpty())
        out.keywords.insert(QStringLiteral("port"), decoded(port));
    if (!path.isEmpty())
        out.keywords.insert(QStringLiteral("dbname"), decoded(path));
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0) {
            out.error =
                text::phrase("RegistryLocation", "\"%1\" in the registry location has no \"=\"")
                    .arg(pair);
            return out;
        }
        out.keywords.insert(decoded(pair.left(eq)), decoded(pair.mid(eq + 1)));
    }
    return out;
}

// A value as libpq reads it between single quotes.
QString quotedValue(QString value)
{
    // Backslashes must be doubled first; in the other order the backslash put before each quote
    // would be doubled as well, and the quote would end the value.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// The map is walked in key order, not in the order of the text. So equal pairs give equal
// connectOptions however they were written, which sameRegistry() depends on, and of several errors
// the one for the first key in that order is reported. Keywords are matched with their case:
// "Host" is refused.
LocationResult fromKeywords(const Keywords &keywords)
{
    LocationResult result;
    // result.location is set only at the very end, so a refusal never carries a half-filled
    // location.
    const auto refused = [&](const text::Phrase &why) {
        result.error = why;
        return result;
    };
    RegistryLocation location;
    location.engine = RegistryLocation::Engine::Postgres;
    QStringList options;
    for (auto it = keywords.cbegin(); it != keywords.cend(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        // Tested before the empty value, so even "password=" is answered with the advice on where
        // a password goes.
        if (secretKeywords.contains(key))
            return refused(passwordAdvice());
        // libpq would take an empty value as "not given" and fall back to its own default
        // (the local server, the login name): not the server the text named.
        if (value.isEmpty())
            return refused(
                text::phrase("RegistryLocation", "\"%1\" in the registry location has no value")
                    .arg(key));
        // A list of what may pass, not of what may not: a keyword that is in none of the lists is
        // refused instead of being handed to the client library.
        if (!ownKeywords.contains(key) && !passedKeywords.contains(key))
            return refused(
                text::phrase("RegistryLocation",
                             "The registry location has \"%1\", which is not a keyword this "
                             "tool passes to the PostgreSQL client")
                    .arg(key));
        // The driver turns every ';' of the options into a blank, inside quotes too.
        if (value.contains(QLatin1Char(';')))
            return refused(text::phrase("RegistryLocation",
                                        "The value of \"%1\" in the registry location holds \";\"")
                               .arg(key));
        if (key == QLatin1String("host")) {
            // Catches the comma of the keyword form, and the escaped one from a URL that
            // parseUrl() could not see.
            if (value.contains(QLatin1Char(',')))
                return refused(text::phrase("RegistryLocation",
                                            "The registry location names more than one server"));
            // "host= dbname=x": the client library takes what follows the blank as the host.
            if (value.contains(QLatin1Char('=')))
                return refused(
                    text::phrase("RegistryLocation",
                                 "The registry location's server \"%1\" is not a host name, "
                                 "an address or a folder")
                        .arg(value));
            location.host = value;
        } else if (key == QLatin1String("port")) {
            // toInt() alone would let 0, negative numbers and 65536 through, hence the range.
            // Without a port keyword the field keeps its default, and described() shows a port
            // only when it is above 0.
            bool number = false;
            const int port = value.toInt(&number);
            if (!number || port < 1 || port > 65535)
                return refused(
                    text::phrase("RegistryLocation",
                                 "The registry location's port \"%1\" is not a port number")
                        .arg(value));
            location.port = port;
        } else if (key == QLatin1String("dbname")) {
            // libpq may read a database name with "=" or a URL prefix as a location of its own.
            if (value.contains(QLatin1Char('=')) || value.contains(QLatin1String("://")))
                return refused(
                    text::phrase("RegistryLocation",
                                 "The registry location's database name \"%1\" is not a name")
                        .arg(value));
            location.databaseName = value;
        } else if (key == QLatin1String("user")) {
            location.userName = value;
        } else {
            // Always quoted, so blanks in a value, as in a certificate's path, do not end it.
            options.append(key + QLatin1Char('=') + quotedValue(value));
        }
    }
    // connect_timeout=5 and sslmode=require become connect_timeout='5';sslmode='require'. The ";"
    // is the separator here, which is why no value may hold one.
    location.connectOptions = options.join(QLatin1Char(';'));
    result.location = location;
    return result;
}

// A URL's scheme and its colon: two letters or more, so that a drive letter is a path.
bool hasScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// A libpq keyword followed by "=" somewhere in the text: meant as a connection string.
std::optional<QString> keywordIn(const QString &text)
{
    // The word has to start the text or follow a blank, so "/data/host=1.sqlite" stays a path
    // while "db1 host=x" is reported for its "host".
    static const QRegularExpression assignment(QStringLiteral("(?:^|\\s)([A-Za-z_]+)\\s*="));
    auto it = assignment.globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured(1);
        if (ownKeywords.contains(word) || passedKeywords.contains(word) ||
            secretKeywords.contains(word))
            return word;
    }
    return std::nullopt;
}

// Without the slashes, "postgresql:reg" is not a URL here; parse() then refuses it through
// hasScheme() instead of taking it for a file name. parseUrl() relies on "://" being there.
bool isUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// keyword = value as the first thing in the text: a connection string, not a file's path.
bool isConnInfo(const QString &text)
{
    // Any word before "=" will do, known or not. A mistyped "hots=db1" thus reaches fromKeywords()
    // and is refused by name, where it would otherwise become the path of a file.
    // "registry.sqlite" stops at the dot, finds no "=" and is a path.
    int i = 0;
    while (i < text.size() && (text.at(i).isLetter() || text.at(i) == QLatin1Char('_')))
        ++i;
    if (i == 0)
        return false;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i < text.size() && text.at(i) == QLatin1Char('=');
}

} // namespace

text::Phrase RegistryLocation::described() const
{
    // Must be the first test: refused() sets only the text and the error, so engine and the other
    // fields say nothing about such a location. The text is shown as it was given unless it holds
    // a password.
    if (!refusal.isEmpty())
        return registrylocation::holdsSecret(given)
                   ? text::phrase("RegistryLocation", "the registry location given (it holds a "
                                                      "password)")
                   : text::Phrase::fact(QStringLiteral("\"%1\"").arg(given));
    if (engine == Engine::Sqlite)
        return text::Phrase::fact(QDir::toNativeSeparators(sqlitePath));
    const text::Phrase server = host.isEmpty()
                                    ? text::phrase("RegistryLocation", "the local server")
                                    : text::Phrase::fact(host);
    const text::Phrase database = databaseName.isEmpty()
                                      ? text::phrase("RegistryLocation", "(default)")
                                      : text::Phrase::fact(databaseName);
    const QString portText = port > 0 ? QString::number(port) : QString();
    // Each mix of port and user has a whole sentence of its own. Database reg, host db1, port 5433
    // and user ann give "the PostgreSQL database reg on db1:5433 as ann".
    if (userName.isEmpty()) {
        if (portText.isEmpty())
            return text::phrase("RegistryLocation", "the PostgreSQL database %1 on %2")
                .arg(database)
                .arg(server);
        return text::phrase("RegistryLocation", "the PostgreSQL database %1 on %2:%3")
            .arg(database)
            .arg(server)
            .arg(portText);
    }
    if (portText.isEmpty())
        return text::phrase("RegistryLocation", "the PostgreSQL database %1 on %2 as %3")
            .arg(database)
            .arg(server)
            .arg(userName);
    return text::phrase("RegistryLocation", "the PostgreSQL database %1 on %2:%3 as %4")
        .arg(database)
        .arg(server)
        .arg(portText)
        .arg(userName);
}

namespace registrylocation {

QString defaultSqlitePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/registry.sqlite");
}

LocationResult parse(const QString &given)
{
    const QString text = given.trimmed();
    // No text means the default file, with create set. choose() has to stop an empty command line
    // option before it gets here.
    if (text.isEmpty()) {
        RegistryLocation location;
        location.sqlitePath = QFileInfo(defaultSqlitePath()).absoluteFilePath();
        location.create = true;
        return {location, {}};
    }
    // What is neither form would be a path, and nearly any text can be a file name. The two tests
    // inside therefore refuse what looks like a failed attempt at a server, so that a typing error
    // does not quietly become a local file.
    if (!isUrl(text) && !isConnInfo(text)) {
        if (hasScheme(text))
            return {std::nullopt,
                    text::phrase("RegistryLocation",
                                 "\"%1\" is not a registry location: a PostgreSQL server is "
                                 "given as postgresql://user@host/database, a file by its path")
                        .arg(text)};
        if (const auto keyword = keywordIn(text))
            return {std::nullopt,
                    text::phrase("RegistryLocation",
                                 "\"%1\" holds the PostgreSQL keyword \"%2\" but is not a "
                                 "connection string (keyword=value pairs only)")
                        .arg(text)
                        .arg(*keyword)};
        RegistryLocation location;
        // Made absolute at once, so a relative path keeps meaning the same file if the working
        // folder changes later.
        location.sqlitePath = QFileInfo(text).absoluteFilePath();
        // Naming the default file by its path is the same as giving nothing. For any other file
        // create stays off unless the caller uses parseNew().
        location.create = location.sqlitePath == QFileInfo(defaultSqlitePath()).absoluteFilePath();
        return {location, {}};
    }
    const Parsed parsed = isUrl(text) ? parseUrl(text) : parseConnInfo(text);
    if (!parsed.error.isEmpty())
        return {std::nullopt, parsed.error};
    return fromKeywords(parsed.keywords);
}

// Differs from parse() only in create, which it sets for any file and for a PostgreSQL location
// too. On an error there is no location to set it on.
LocationResult parseNew(const QString &text)
{
    LocationResult result = parse(text);
    if (result.location)
        result.location->create = true;
    return result;
}

bool holdsSecret(const QString &text)
{
    static const QRegularExpression keyword(QStringLiteral("(?:^|[\\s?&;])(?:ssl)?password\\s*="),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userInfo(
        QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://[^/@]*:[^/@]*@"));
    return keyword.match(text).hasMatch() || userInfo.match(text.trimmed()).hasMatch();
}

RegistryLocation refused(const QString &text, const text::Phrase &error)
{
    // The error must not be empty: a filled refusal is the mark by which described() knows that
    // this location cannot be used.
    RegistryLocation location;
    location.given = text;
    location.refusal = error;
    return location;
}

ChosenLocation choose(const std::optional<QString> &option,
                      const std::optional<QString> &environment,
                      const std::optional<QString> &windowChoice)
{
    // The first source that gives a text wins: option, environment, window. Only that one is
    // parsed, so an error in it is reported and not covered up by falling back to the next.
    ChosenLocation chosen;
    // An environment variable or window choice that is blank counts as not given, unlike the
    // option.
    const auto given = [](const std::optional<QString> &text) {
        return text && !text->trimmed().isEmpty();
    };
    if (option) {
        // Given on the command line, even empty: an empty --registry is refused, not the default.
        chosen.source = LocationSource::Option;
        chosen.text = *option;
    } else if (given(environment)) {
        chosen.source = LocationSource::Environment;
        chosen.text = *environment;
    } else if (given(windowChoice)) {
        chosen.source = LocationSource::Window;
        chosen.text = *windowChoice;
    }
    // parse() would turn the empty text into the default file, so this case has to leave before
    // it.
    if (chosen.source == LocationSource::Option && chosen.text.trimmed().isEmpty()) {
        chosen.parsed.error = text::phrase("RegistryLocation", "--registry: no location given");
        return chosen;
    }
    chosen.parsed = parse(chosen.text);
    if (!chosen.parsed.ok()) {
        // Names the input that has to be corrected, since the same text could have come from any
        // of the three. The default needs no wording, as parse() does not fail on an empty text.
        const text::Phrase from =
            chosen.source == LocationSource::Option
                ? text::Phrase::fact(QStringLiteral("--registry"))
            : chosen.source == LocationSource::Environment
                ? text::Phrase::fact(QString::fromLatin1(environmentVariable))
                : text::phrase("RegistryLocation", "the registry chosen in the window");
        chosen.parsed.error =
            text::phrase("RegistryLocation", "%1: %2").arg(from).arg(chosen.parsed.error);
    }
    return chosen;
}

QString sourceWord(LocationSource source)
{
    switch (source) {
    case LocationSource::Option:
        return QStringLiteral("option");
    case LocationSource::Environment:
        return QStringLiteral("environment");
    case LocationSource::Window:
        return QStringLiteral("window");
    case LocationSource::Default:
        return QStringLiteral("default");
    }
    return QString();
}

bool sameRegistry(const RegistryLocation &a, const RegistryLocation &b)
{
    if (a.engine != b.engine)
        return false;
    // canonicalFilePath() follows links, so two paths to one file compare equal, but it is empty
    // for a file that does not exist; then the paths are compared as they stand. If only the
    // second file is missing, its empty path differs from the first.
    if (a.engine == RegistryLocation::Engine::Sqlite)
        return QFileInfo(a.sqlitePath).canonicalFilePath().isEmpty()
                   ? a.sqlitePath == b.sqlitePath
                   : QFileInfo(a.sqlitePath).canonicalFilePath() ==
                         QFileInfo(b.sqlitePath).canonicalFilePath();
    return a.host == b.host && a.port == b.port && a.databaseName == b.databaseName &&
           a.userName == b.userName && a.connectOptions == b.connectOptions;
}

// Nothing means the type is not in the table, be it a local file system or one not listed. The
// keys are 64 bits wide and positive: 0xFF534D42 does not fit a signed 32-bit number, and a type
// widened from one with its sign would not be found.
std::optional<QString> networkFileSystemName(qint64 type)
{
    // The magic numbers of linux/magic.h and the file systems' own sources.
    static const QMap<qint64, QString> names = {
        {0x6969, QStringLiteral("nfs")},        {0x517B, QStringLiteral("smb")},
        {0xFF534D42, QStringLiteral("cifs")},   {0xFE534D42, QStringLiteral("smb2")},
        {0x65735546, QStringLiteral("fuse")}, // sshfs and other user-space file systems
        {0x01021997, QStringLiteral("9p")},     {0x5346414F, QStringLiteral("afs")},
        {0x6B414653, QStringLiteral("afs")},    {0x73757245, QStringLiteral("coda")},
        {0x564C, QStringLiteral("ncp")},        {0x00C36400, QStringLiteral("ceph")},
        {0x0BD00BD0, QStringLiteral("lustre")}, {0x01161970, QStringLiteral("gfs2")},
        {0x7461636F, QStringLiteral("ocfs2")},  {0x47504653, QStringLiteral("gpfs")},
    };
    const auto it = names.constFind(type);
    if (it == names.cend())
        return std::nullopt;
    return *it;
}

// Once the type is known it settles the question: for a type outside the table the answer is
// nothing, and networkDrive() is not asked.
std::optional<QString> networkFileSystem(const QString &folder)
{
    // Linux tells the file system's type, Windows whether a drive is a network drive.
    if (const auto type = files::fileSystemType(folder))
        return networkFileSystemName(*type);
    return files::networkDrive(folder);
}

} // namespace registrylocation
