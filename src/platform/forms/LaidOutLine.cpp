/*
 * Measures one unwrapped line of text at a font with QTextLayout, giving its ascent and height.
 */
#include "platform/forms/LaidOutLine.h"

#include <QTextLayout>

LaidOutLine LayOutLine(const QFont& font, const QString& text)
{
    // An empty text is laid out as one blank so that it still gets a line's height.
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width this large keeps the whole text on one line.
    line.setLineWidth(1e6);
    layout.endLayout();
    return {line.ascent(), line.height()};
}
