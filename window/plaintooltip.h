#pragma once

#include <QString>

// A tool tip is read as rich text when it looks like markup. What the unit or an adapter sends
// (replies, descriptions) must show as it is: escaped, line breaks kept.
inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}
