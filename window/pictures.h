#pragma once

#include <QPixmap>
#include <QString>

// The pictures the window shows, from the compiled image collection. Decoding them is a few
// milliseconds of the start; the start-up does it on a thread while the application connects
// to the display.
namespace pictures {

extern const QString logo;  // the maker's logo, top left
extern const QString photo; // the unit, left of the tabs
extern const QString mark;  // the product mark, top right

// Decodes every picture the window shows, for take(). Any thread, with or without the
// application object; registerImages() must have run.
void decodeAll();

// The picture at `path`: the one decodeAll() decoded, handed over once; else read now. GUI
// thread.
QPixmap take(const QString &path);

} // namespace pictures
