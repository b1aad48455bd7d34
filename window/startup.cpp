#include "startup.h"

#include <QtGlobal>

QPoint centredPosition(const QRect &availableArea, const QRect &windowRect)
{
    return availableArea.center() - windowRect.center();
}

void registerImages()
{
    Q_INIT_RESOURCE(slr);
}
