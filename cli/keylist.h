#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lists of the set command's keys in the man page and in the bash completion, made from the
// setting table. The files are kept in the source tree, readable as they are; the target
// cli-key-lists rewrites their lists, and a test fails while they differ from the table.
namespace keylist {

inline const QString manPagePath = QStringLiteral("docs/lora-config-cli.1");
inline const QString completionPath = QStringLiteral("resources/lora-config-cli.bash");

// The roff lines of the keys, one .TP entry each, in the order of settingtable::cliKeys():
//   .TP
//   .B sf=\fI7..12
//   spreading factor
QString manPageKeys();
// "mode= channel= sf= ...": the words the completion offers after set.
QString completionWords();

// The text with its list replaced by the table's; nothing when the list's place is not found.
std::optional<QString> withManPageKeys(const QString &page);
std::optional<QString> withCompletionWords(const QString &script);

// The list as the text holds it now; nothing when its place is not found.
std::optional<QString> manPageKeysIn(const QString &page);
std::optional<QString> completionWordsIn(const QString &script);

} // namespace keylist
