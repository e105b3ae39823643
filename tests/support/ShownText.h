#pragma once
// What a control shows of its text on the screen, measured at the control's
// own font: the lines it draws and, for each, whether the text's bounding box
// (QFontMetricsF: across its advance, from the top to the bottom of its ink)
// lies inside the part of the control that can be seen (the control clipped
// by every container above it). The window tests use it to
// check that a preview shows every line the paper gets and that no caption,
// button or list item is cut off.
//
// Text boxes (one line or several), labels (also those that draw their
// characters one per box), command buttons, check boxes, frame captions and
// the text of a closed combo box are understood.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

struct ShownLine {
    QString text;
    QRectF box;         // the text's bounding box, in the control's coordinates
    QPointF origin;     // where its baseline starts, in the same coordinates
    QRectF room;        // where it can be seen whole, in the same coordinates
    bool whole = false; // the box lies inside the room
    // A sibling stacked above the control (an opaque one: not a transparent
    // label) hides part of the box; the control's own view of its text is
    // whole all the same.
    bool covered = false;
};

struct ShownText {
    QList<ShownLine> lines; // the lines drawn, top to bottom (empty lines left out)
    QRectF visible;         // what can be seen of the control, in its coordinates

    QStringList texts() const;
    // Every line not shown whole, with its box and the visible area; empty
    // when every line is whole.
    QString cutLines() const;
};

ShownText InspectShownText(QWidget* control);

// The items of a combo box's open list that the list cannot show whole (the
// list is opened and closed again).
QStringList ItemsCutInList(QComboBox* combo);
