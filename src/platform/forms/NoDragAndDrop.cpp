/*
 * Turns off drop acceptance on an editor and its scroll viewport, and drag starts on line editors.
 */
#include "platform/forms/NoDragAndDrop.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QWidget>

void RefuseDragAndDrop(QWidget* editor)
{
    editor->setAcceptDrops(false);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(editor))
        area->viewport()->setAcceptDrops(false);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setDragEnabled(false);
}
