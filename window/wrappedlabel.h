#pragma once

class QLabel;

// The height a word-wrapped label needs for its text at the width it has, frame included: a
// dialog's outcome line grows by a line rather than cutting its last one off.
int wrappedHeight(const QLabel *label);
