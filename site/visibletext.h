#pragma once

#include <QString>

// Text that came from a unit, a label or a profile, made safe to show on a page, a sheet or a
// terminal: the characters that reorder or hide what is around them (bidirectional overrides,
// embeddings, isolates and marks) and control characters are shown as a visible "<U+202E>"
// instead of doing what they do. Line feeds, tabs and line-ending carriage returns stay. The
// registry keeps the text as it was given; this is for output only.
namespace visibletext {

QString visible(const QString &text);

} // namespace visibletext
