#pragma once

#include <QPoint>
#include <QRect>

class QthreadApp;

// Where the window goes so that it is centred on the screen's available area. An area smaller
// than the window gives a position left of or above it.
QPoint centredPosition(const QRect &availableArea, const QRect &windowRect);

// Registers the compiled image collection; the tool's code lives in a static library.
void registerImages();

// Scales the window by a whole factor on high-density screens. Called before the application
// object exists.
void configureHighDpi();

// What the fonts are to be sized by so that they scale with the window, not by the screen's
// dpi alone: 1 at 96 dpi and wherever the whole factor covers the dpi.
qreal fontScale();

// Sizes the program's fonts and the toolkit's by fontScale(), once the application exists and
// before the window is built.
void matchFontsToScale();

// Shows the window centred on `area`, then, once it has painted and before any input reaches the
// tool, lists the ports (and starts following them), restores the last run's choices and gives
// the window its icon.
void showTool(QthreadApp &window, const QRect &area);

// The whole program: fonts, images, application, window, port list, event loop. Returns the
// event loop's result. The arguments go to the toolkit.
int startTool(int &argc, char *argv[]);
