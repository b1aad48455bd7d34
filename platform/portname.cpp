/*
 * Brings the spellings of one Windows COM port to a single form and returns unchanged whatever
 * does not match.
 */
#include "platform/portname.h"

#include <QRegularExpression>

QString platformPortName(const QString &given)
{
#ifdef Q_OS_WIN
    static const QRegularExpression com(QStringLiteral(R"(^(?:\\\\\.\\)?COM([1-9][0-9]{0,2})$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(given.trimmed());
    // Three digits can pass the pattern, so COM300 is turned away here, while " \\.\com10 "
    // becomes COM10.
    if (match.hasMatch() && match.captured(1).toInt() <= 256)
        return QStringLiteral("COM") + match.captured(1);
#endif
    return given;
}
