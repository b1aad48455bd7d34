#pragma once

#include <QPoint>
#include <QRect>

// Where the window goes so that it is centred on the screen's available area. An area smaller
// than the window gives a position left of or above it.
QPoint centredPosition(const QRect &availableArea, const QRect &windowRect);

// Registers the compiled image collection; the tool's code lives in a static library.
void registerImages();

// Scales the whole window, fonts included, by one factor on high-density screens. Called before
// the application object exists.
void configureHighDpi();

// The whole program: fonts, port list, images, application, window, event loop. Returns the
// event loop's result. The arguments go to the toolkit.
int startTool(int &argc, char *argv[]);
