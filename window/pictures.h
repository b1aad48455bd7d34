#pragma once

#include <QPixmap>
#include <QString>

// A picture of the window by its name in the resources (":/pics/NAME.png"). Where the build
// stored its pixels ready to draw (NAME.raw beside it), those are copied: the same pixels as the
// PNG gives, without decoding it at start-up.
QPixmap windowPicture(const QString &name);
