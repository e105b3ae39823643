#pragma once
// The boxes take no dropped text and start no drags. A drag from a box of the
// program or from another program is refused wherever it ends over a box, so
// that a box's text is what was typed, pasted or set, never text a drag left
// there; and a press on a box's selection places the cursor as a press
// anywhere else does instead of starting a drag of the selection (a drag
// moved into another program would take the text out of the box). Typing
// and pasting are not touched. Every text editor of the controls (a text
// box's line or multi-line editor, an editable combo box's edit field, a date
// picker's date box) is made so when the control is built.
class QWidget;

// The editor takes no drops (a scrolling editor's viewport, which the drops
// over it reach, takes none either); a line editor starts no drags. The
// multi-line editor starts none of its own (MultiLineEdit).
void RefuseDragAndDrop(QWidget* editor);
