/*
 * Works out where each text a form control draws lands, in the control's coordinates, and whether
 * all of it can be seen. InspectShownText dispatches on the control's type to an inspector that
 * rebuilds the layout the way the widget or its style paints it, then lets MarkCovered flag lines
 * hidden by opaque siblings above the control. Line edits use QLineEdit's margins, alignment and
 * scrolling, and plain-text editors go line by line with the scroll position. Labels use character
 * boxes, fixed line steps or word wrap. Buttons, check boxes, combo boxes and group boxes use
 * style rectangles. Each line's box comes from TextBox and is judged by Add against a rectangle or
 * a whole-pixel region of room, which may include what a TextOverlay draws beyond the control.
 * ItemsCutInList separately opens a combo box's popup and lists the items too wide for it.
 */
#include "support/ShownText.h"

#include "platform/forms/LaidOutLine.h"
#include "platform/forms/MultiLineEdit.h"
#include "platform/forms/TextOverlay.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// QLineEdit's own margins around its text (not public).
constexpr int kLineEditHorizontalMargin = 2;
// Used only when a line edit aligns its text to the top or the bottom.
constexpr int kLineEditVerticalMargin = 1;

// What can be seen of a widget: its rectangle clipped by every container up
// to the window, in its own coordinates; empty when it is hidden.
QRectF VisibleRect(const QWidget* w)
{
    // The rectangle is intersected with every ancestor's rectangle in window coordinates, then
    // moved back. A 40×20 widget at (90,10) in a parent 100 wide at the window's origin keeps
    // (90,10,10,20), returned as (0,0,10,20).
    if (!w->isVisible())
        return {};
    const QWidget* window = w->window();
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    QRect seen(origin, w->size());
    for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        seen &= QRect(a->mapTo(window, QPoint(0, 0)), a->size());
        if (a == window)
            break;
    }
    return QRectF(seen.translated(-origin));
}

// The overlay that draws what the control's text needs beyond its
// rectangle, if there is one.
const TextOverlay* OverlayOf(const QWidget* control)
{
    // Searches every overlay under the window, and the first one that lists the control wins.
    for (const TextOverlay* overlay : control->window()->findChildren<TextOverlay*>())
        if (overlay->controls().contains(const_cast<QWidget*>(control)))
            return overlay;
    return nullptr;
}

// Where a text drawn by the control is seen, in its coordinates: `own`, the
// part the control shows itself, and, with an overlay, where the overlay
// draws (the control's container and the free area beside it) as far as it
// can be seen.
QRegion TextRoom(const QWidget* control, const QRectF& own)
{
    const QRegion shownByControl(own.toAlignedRect());
    const TextOverlay* overlay = OverlayOf(control);
    // Without an overlay, or when the control is hidden, the text is seen only where the control
    // itself shows it.
    if (!overlay || !control->isVisible())
        return shownByControl;
    const QWidget* window = control->window();
    // The offset from the overlay's coordinates to the control's, applied to the overlay's drawing
    // area after that area is clipped to what can be seen of the overlay.
    const QPoint to = overlay->mapTo(window, QPoint(0, 0)) - control->mapTo(window, QPoint(0, 0));
    const QRegion drawn = overlay->drawingArea() & VisibleRect(overlay).toAlignedRect();
    return drawn.translated(to) | shownByControl;
}

// The text's bounding box at the font with its baseline's left end at
// `origin`: from the left bearing across its advance, from the top to the
// bottom of its ink.
struct Placed {
    QRectF box;
    QPointF origin;
    // Moves the box and the baseline origin together, as into a control's coordinates.
    Placed translated(QPointF by) const { return {box.translated(by), origin + by}; }
};
Placed TextBox(const QFont& font, const QString& text, QPointF origin)
{
    const QFontMetricsF metrics(font);
    const QRectF across = metrics.boundingRect(text);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Horizontal extent comes from the advance box, bearings included. Vertical extent comes from
    // the tight ink box, so the space above and below the glyphs does not count.
    return {QRectF(origin.x() + across.x(), origin.y() + ink.y(), across.width(), ink.height()), origin};
}

void Add(ShownText& shown, const QString& text, const Placed& placed, const QRectF& allowed, bool fits = true)
{
    // Empty texts are not recorded, so callers that read lines.last() must first check the text.
    if (text.isEmpty())
        return;
    const QRectF& box = placed.box;
    ShownLine line;
    line.text = text;
    line.box = box;
    line.origin = placed.origin;

    line.room = allowed;
    // A quarter pixel for the rounding of fractional metrics.
    line.whole = fits && !allowed.isEmpty() && allowed.adjusted(-0.25, -0.25, 0.25, 0.25).contains(box);
    shown.lines << line;
}

// The same where the text may be seen in a region of whole pixels (what the
// control and its overlay draw).
void Add(ShownText& shown, const QString& text, const Placed& placed, const QRegion& allowed, bool fits = true)
{
    // The rectangle version fills in the line and its room. Its whole is then replaced by the
    // pixel test.
    Add(shown, text, placed, QRectF(allowed.boundingRect()), fits);
    // Without this, lines.last() would be an earlier line, because the rectangle version added
    // nothing.
    if (text.isEmpty())
        return;
    // The pixels the box reaches into, a quarter pixel less on every side.
    const QRect covered = placed.box.adjusted(0.25, 0.25, -0.25, -0.25).toAlignedRect();
    // Whole only when every covered pixel lies inside the region, so a gap in the region counts
    // even when its bounding rectangle holds the box.
    shown.lines.last().whole = fits && !allowed.isEmpty() && (QRegion(covered) - allowed).isEmpty();
}

// `text` is passed apart from the edit because an editable combo box shows its current text
// through its line edit.
ShownText InspectLineEdit(QLineEdit* edit, const QString& text, QWidget* control)
{
    ShownText shown;
    const QPointF to = edit->mapTo(control, QPoint(0, 0));
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    contents = contents.marginsRemoved(edit->textMargins());
    const QFontMetrics metrics(edit->font());
    // Centres the font's height in the contents as QLineEdit does, rounding up: contents 21 high
    // and a 16-pixel font give a top 3 below the contents.
    int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const Qt::Alignment vertical = edit->alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignTop)
        top = contents.y() + kLineEditVerticalMargin;
    else if (vertical == Qt::AlignBottom)
        top = contents.bottom() + 1 - metrics.height() - kLineEditVerticalMargin;
    const QRectF lineArea(contents.x() + kLineEditHorizontalMargin, contents.y(),
                          contents.width() - 2 * kLineEditHorizontalMargin, contents.height());
    // The editor paints inside its contents; a text wider than its line
    // scrolls, part of it out of sight.
    const QRectF visible = VisibleRect(edit) & QRectF(contents);
    const double advance = QFontMetricsF(edit->font()).horizontalAdvance(text);
    // A text wider than the line is scrolled, so alignment no longer applies, its left stays at
    // the line's start, and the line is never whole.
    const bool fits = advance <= lineArea.width();
    double left = lineArea.x();
    const Qt::Alignment across =
        QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()) & Qt::AlignHorizontal_Mask;
    if (fits && across == Qt::AlignRight)
        left = lineArea.right() - advance;
    else if (fits && across == Qt::AlignHCenter)
        left = lineArea.x() + (lineArea.width() - advance) / 2;
    const Placed box = TextBox(edit->font(), text, QPointF(left, top + metrics.ascent()));
    Add(shown, text, box.translated(to), TextRoom(control, visible.translated(to)), fits);
    shown.visible = VisibleRect(control);
    return shown;
}

ShownText InspectMultiLine(QPlainTextEdit* edit, QWidget* control)
{
    ShownText shown;
    QWidget* viewport = edit->viewport();
    const QPointF to = viewport->mapTo(control, QPoint(0, 0));
    const QRectF visible = VisibleRect(viewport);
    QTextDocument* doc = edit->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // The scroll bar's value is used as the index of the first line shown.
    const int topLine = edit->verticalScrollBar()->value();
    // Line tops in the document, from the top margin down.
    double y = doc->documentMargin();
    double scrolledTo = 0;
    int lineIndex = 0;
    struct Pending {
        QString text;
        QPointF topLeft;
        int index;
    };
    QList<Pending> lines;
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i, ++lineIndex) {
            const QTextLine line = text->lineAt(i);
            // With no scrolling, scrolledTo stays 0, so the document margin stays above the first
            // line.
            if (lineIndex == topLine && topLine > 0)
                scrolledTo = y + line.y();
            lines << Pending{block.text().mid(line.textStart(), line.textLength()),
                             QPointF(line.x(), y + line.y() + line.ascent()), lineIndex};
        }
        y += blockRect.height();
    }
    // This is a second pass because scrolledTo is known only once the walk reaches the top line.
    // Lines scrolled off above get an empty region and so are never whole.
    for (const Pending& p : lines) {
        const Placed box = TextBox(edit->font(), p.text, p.topLeft - QPointF(0, scrolledTo));
        Add(shown, p.text, box.translated(to), p.index < topLine ? QRegion() : TextRoom(control, visible.translated(to)));
    }
    shown.visible = VisibleRect(control);
    return shown;
}

ShownText InspectLabel(VbLabel* label)
{
    ShownText shown;
    const QRectF visible = VisibleRect(label);
    shown.visible = visible;
    const QFont font = label->font();
    const QList<QRectF> boxes = label->characterBoxes();
    // Character boxes take precedence: each caption character is centred in its own box,
    // vertically by its laid-out height.
    if (!boxes.isEmpty()) {
        const QFontMetricsF metrics(font);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const QString c = label->caption().mid(i, 1);
            const LaidOutLine laid = LayOutLine(font, c);
            const double top = boxes[i].center().y() - laid.height / 2;
            const double left = boxes[i].center().x() - metrics.horizontalAdvance(c) / 2;
            const Placed placed = TextBox(font, c, QPointF(left, top + laid.ascent));
            Add(shown, c, placed, TextRoom(label, visible));
            // A caption shorter than the box list gives empty characters, which Add skipped, so
            // last() is not this character.
            if (c.isEmpty())
                continue;
            // Each character within its own box, too.
            ShownLine& line = shown.lines.last();
            line.room &= boxes[i];
            line.whole = line.whole && boxes[i].adjusted(-0.25, -0.25, 0.25, 0.25).contains(placed.box);
        }
        return shown;
    }
    // The area is the contents rectangle less the label's margin on every side.
    const int m = label->margin();
    const QRect area = label->contentsRect().marginsRemoved(QMargins(m, m, m, m));
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    const QFontMetricsF metrics(font);
    auto placed = [&](const QString& text, double top, double ascent, double width) {
        double left = area.left();
        if (across == Qt::AlignRight)
            left = area.right() + 1 - width;
        else if (across == Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        return TextBox(font, text, QPointF(left, top + ascent));
    };
    const QStringList paragraphs = label->text().split(QLatin1Char('\n'));
    // With a fixed line step, given in twips, or with overflowing text, each paragraph is one
    // unwrapped line at firstLineTop plus its index times the step. With a 16-pixel step, the
    // third paragraph is 32 below the first.
    if (label->lineStep() > 0 || label->textOverflows()) {
        const double step = label->lineStep() > 0 ? label->lineStep() / kTwipsPerPixel : metrics.lineSpacing();
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const double top = label->firstLineTop() + i * step;
            Add(shown, paragraphs[i],
                placed(paragraphs[i], top, LayOutLine(font, paragraphs[i]).ascent, metrics.horizontalAdvance(paragraphs[i])),
                TextRoom(label, visible));
        }
        return shown;
    }
    // Laid out as QLabel draws plain text: word wrap at the area's width.
    struct Line {
        QString text;
        double top;
        double ascent;
        double width;
    };
    QList<Line> lines;
    double height = 0;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            // The text is trimmed because wrapping leaves the breaking space at a line's end.
            lines << Line{paragraph.mid(line.textStart(), line.textLength()).trimmed(), height, line.ascent(),
                          line.naturalTextWidth()};
            height += line.height();
        }
        layout.endLayout();
    }
    double offset = 0;
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    // Centres the whole block of lines: an area 40 high with 30 of lines starts them 5 down.
    if (vertical == Qt::AlignVCenter)
        offset = (area.height() - height) / 2;
    else if (vertical == Qt::AlignBottom)
        offset = area.height() - height;
    for (const Line& line : lines)
        Add(shown, line.text, placed(line.text, area.top() + offset + line.top, line.ascent, line.width), visible);
    return shown;
}

// Text drawn centred (buttons) or at the left (check boxes) of a contents
// rectangle, one line.
ShownText InspectInRect(QWidget* w, const QString& text, const QRect& contents, Qt::Alignment across)
{
    ShownText shown;
    shown.visible = VisibleRect(w);
    const double width = QFontMetricsF(w->font()).horizontalAdvance(text);
    const LaidOutLine laid = LayOutLine(w->font(), text);
    double left = contents.left();
    if (across == Qt::AlignHCenter)
        left = contents.left() + (contents.width() - width) / 2;
    // Centred vertically by the laid-out height. The room is the visible part of the contents
    // rectangle.
    const double top = contents.top() + (contents.height() - laid.height) / 2;
    Add(shown, text, TextBox(w->font(), text, QPointF(left, top + laid.ascent)), shown.visible & QRectF(contents));
    return shown;
}

// What a widget hides of what lies beneath it, in its parent's coordinates:
// nothing for a label without a background or an overlay (it draws glyphs
// only), else all of it.
QRectF OpaqueArea(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->autoFillBackground())
        return {};
    if (qobject_cast<const TextOverlay*>(w))
        return {};
    // The widget's geometry is already in its parent's coordinates, where MarkCovered compares it.
    return QRectF(w->geometry());
}

// Marks the lines that an opaque sibling stacked above the control hides
// (an overlay draws what the control cannot show above every sibling).
void MarkCovered(ShownText& shown, QWidget* control)
{
    QWidget* parent = control->parentWidget();
    // A control with an overlay is skipped, since the overlay draws the text above every sibling.
    if (!parent || OverlayOf(control))
        return;
    const QObjectList siblings = parent->children();
    // Siblings after the control in the child list are stacked above it.
    const qsizetype at = siblings.indexOf(control);
    for (ShownLine& line : shown.lines) {
        // Moves the line into the parent's coordinates, where OpaqueArea gives the siblings'
        // areas.
        const QRectF box = line.box.translated(control->pos());
        for (qsizetype i = at + 1; i < siblings.size(); ++i) {
            // Children that are not widgets fail the cast and are skipped.
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above->isVisible() && OpaqueArea(above).intersects(box))
                line.covered = true;
        }
    }
}

} // namespace

QStringList ShownText::texts() const
{
    QStringList out;
    for (const ShownLine& line : lines)
        out << line.text;
    return out;
}

QString ShownText::cutLines() const
{
    QString out;
    auto rect = [](const QRectF& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(
            r.height(), 0, 'f', 1);
    };
    for (const ShownLine& line : lines)
        if (!line.whole)
            out += QStringLiteral("\"%1\" at %2 outside %3; ").arg(line.text, rect(line.box), rect(line.room));
    return out;
}

// Declared here so that InspectShownText can call it before its definition.
ShownText InspectControl(QWidget* control);

ShownText InspectShownText(QWidget* control)
{
    ShownText shown = InspectControl(control);
    MarkCovered(shown, control);
    return shown;
}

ShownText InspectControl(QWidget* control)
{
    // Checks run from the most specific type down: an editable combo box or a VbTextBox is handled
    // before a plain line edit. Any other widget gives an empty ShownText.
    if (auto* label = qobject_cast<VbLabel*>(control))
        return InspectLabel(label);
    if (auto* box = qobject_cast<VbTextBox*>(control)) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(box->editWidget()))
            return InspectMultiLine(edit, control);
        auto* edit = qobject_cast<QLineEdit*>(box->editWidget());
        return InspectLineEdit(edit, edit->text(), control);
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // An editable combo box shows its current text through its line edit. Otherwise the
        // style's edit field is used, with the text at its left.
        if (combo->lineEdit())
            return InspectLineEdit(combo->lineEdit(), combo->currentText(), control);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.currentText = combo->currentText();
        option.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                           combo);
        return InspectInRect(combo, combo->currentText(), field, Qt::AlignLeft);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return InspectLineEdit(edit, edit->text(), control);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return InspectInRect(box, box->text(), contents, Qt::AlignLeft);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return InspectInRect(button, button->text(), contents, Qt::AlignHCenter);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        ShownText shown;
        shown.visible = VisibleRect(frame);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const double width = QFontMetricsF(frame->font()).horizontalAdvance(frame->title());
        const LaidOutLine laid = LayOutLine(frame->font(), frame->title());
        // The title is centred in the style's label rectangle both ways.
        const QPointF origin(title.left() + (title.width() - width) / 2,
                             title.top() + (title.height() - laid.height) / 2 + laid.ascent);
        Add(shown, frame->title(), TextBox(frame->font(), frame->title(), origin), shown.visible);
        return shown;
    }
    return {};
}

QStringList ItemsCutInList(QComboBox* combo)
{
    QStringList cut;
    // The popup must be open and its events processed before the view has item rectangles to
    // measure.
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = combo->view();
    const QRect seen = view->viewport()->rect();
    const QFontMetricsF metrics(view->font());
    for (int i = 0; i < combo->count(); ++i) {
        const QModelIndex index = view->model()->index(i, 0);
        const QRect cell = view->visualRect(index);
        // The item's text after the item's own margins.
        const double needed = metrics.horizontalAdvance(combo->itemText(i));
        const int textWidth = view->sizeHintForIndex(index).width();
        // An item is cut when it starts left of the viewport or reaches past its inclusive right
        // edge. The wider of the text's advance and the item's size hint is used as its width.
        if (cell.left() < 0 || cell.left() + std::max<double>(needed, textWidth) > seen.right() + 1)
            cut << combo->itemText(i);
    }
    // Closes the popup again and processes events so the combo box is left as it was.
    combo->hidePopup();
    QApplication::processEvents();
    return cut;
}
