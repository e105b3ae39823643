/*
 * A caption label that leaves its painting to QLabel unless a line step, overflow or character
 * boxes are set, in which case it draws its glyphs itself. caption_ keeps the caption as given,
 * while QLabel's text has each CR LF turned into LF; shownLines splits that text. firstLineTop,
 * lineRect and lineFlags place every line for both drawTextGlyphs and textGlyphsBounds, so what is
 * painted and what is bounded agree. Every setter that can move the glyphs, as well as font and
 * resize events, emits shownTextChanged.
 */
#include "platform/forms/VbLabel.h"

#include "platform/forms/LaidOutLine.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

VbLabel::VbLabel(QWidget* parent) : QLabel(parent), VbControl(this)
{
    // Plain text, so a caption that looks like markup is shown literally.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    auto* clicks = new VbClickFilter(this);
    connect(clicks, &VbClickFilter::clicked, this, &VbLabel::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbLabel::DblClick);
}

void VbLabel::setCaption(const QString& caption)
{
    // Compared before assigning, so setting the same caption again emits nothing.
    const bool changed = caption != caption_;
    caption_ = caption;
    QString shown = caption;
    // Only the copy is changed: "a\r\nb" shows as the two lines "a" and "b", while caption_ keeps
    // the CR LF.
    setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (changed) {
        emit shownTextChanged();
        emit Change();
    }
}

void VbLabel::setTransparent(bool transparent)
{
    // A label that does not fill its background lets its parent show through.
    setAutoFillBackground(!transparent);
}

void VbLabel::setBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void VbLabel::setLineStep(double twips)
{
    // Zero or a negative step means the font's own line spacing.
    lineStep_ = twips > 0 ? twips : 0;
    update();
    emit shownTextChanged();
}

void VbLabel::setTextOverflows(bool overflows)
{
    textOverflows_ = overflows;
    update();
    emit shownTextChanged();
}

void VbLabel::setCharacterBoxes(int count)
{
    // A negative count is treated as 0, which means no boxes.
    boxCount_ = count > 0 ? count : 0;
    update();
    emit shownTextChanged();
}

QStringList VbLabel::shownLines() const
{
    return text().split(QLatin1Char('\n'));
}

QList<QRectF> VbLabel::characterBoxes() const
{
    QList<QRectF> boxes;
    if (boxCount_ == 0)
        return boxes;
    const qsizetype characters = caption_.size();
    // A label 200 px wide with 5 boxes gives a pitch of 40; with 7 characters the first box starts
    // at 200 - 7 * 40 = -80, beyond the label's left edge.
    const double pitch = double(TwipsToPixels(widthTwips())) / boxCount_;
    for (qsizetype i = 0; i < characters; ++i)
        boxes.append(QRectF(width() - (characters - i) * pitch, 0, pitch, height()));
    return boxes;
}

double VbLabel::shownLineStep() const
{
    // lineStep_ is in twips and is converted to pixels here.
    return lineStep_ > 0 ? lineStep_ / kTwipsPerPixel : QFontMetricsF(font()).lineSpacing();
}

bool VbLabel::event(QEvent* event)
{
    // The base class handles the event first, so the signal fires with the new font or size
    // already in place.
    const bool handled = QLabel::event(event);
    // A new font, or a new rectangle given in twips, moves the lines.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize)
        emit shownTextChanged();
    return handled;
}

// Lines a step apart, overflowing lines and boxed characters are drawn by
// the label itself (drawTextGlyphs); other captions as QLabel draws them.
bool VbLabel::drawsOwnLines() const
{
    return boxCount_ > 0 || lineStep_ > 0 || textOverflows_;
}

void VbLabel::paintEvent(QPaintEvent* event)
{
    if (!drawsOwnLines()) {
        QLabel::paintEvent(event);
        return;
    }
    // QFrame draws only the border, which skips QLabel's own text drawing.
    QFrame::paintEvent(event);
    QPainter painter(this);
    drawTextGlyphs(painter);
}

void VbLabel::drawTextGlyphs(QPainter& painter) const
{
    // This is also called from outside paintEvent, so the guard keeps it from drawing over
    // QLabel's text.
    if (!drawsOwnLines())
        return;
    // Saved and restored so the caller's painter keeps its pen and font.
    painter.save();
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    if (boxCount_ > 0) {
        const QList<QRectF> boxes = characterBoxes();
        for (qsizetype i = 0; i < boxes.size(); ++i)
            painter.drawText(boxes.at(i), Qt::AlignCenter, caption_.mid(i, 1));
    } else {
        const QStringList lines = shownLines();
        const double top = firstLineTop();
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(lineRect(top, i), lineFlags(), lines.at(i));
    }
    painter.restore();
}

QRectF VbLabel::textGlyphsBounds() const
{
    // Starting from the label's own rectangle, the bounds are never smaller than the label.
    QRectF bounds(rect());
    if (boxCount_ > 0) {
        for (const QRectF& box : characterBoxes())
            bounds |= box;
    } else if (drawsOwnLines()) {
        const QFontMetricsF metrics(font());
        const QStringList lines = shownLines();
        const double top = firstLineTop();
        for (qsizetype i = 0; i < lines.size(); ++i)
            bounds |= metrics.boundingRect(lineRect(top, i), lineFlags(), lines.at(i));
    }
    return bounds;
}

// Each line as it is, the first at `top`, aligned across the label's
// contents as the label aligns it, and not cut where it needs more room.
QRectF VbLabel::lineRect(double top, qsizetype index) const
{
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // The rectangle is as tall as the label, but TextDontClip lets the text reach beyond it.
    return QRectF(area.left(), top + index * shownLineStep(), area.width(), height());
}

int VbLabel::lineFlags() const
{
    // Keeps the label's horizontal alignment but always draws from the top, because firstLineTop
    // already applies the vertical offset.
    return int((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip);
}

// The lines stand in the label's own rectangle as its vertical alignment
// puts them; lines that need more room reach below it.
double VbLabel::firstLineTop() const
{
    const int m = margin();
    const QMargins margins = contentsMargins() + QMargins(m, m, m, m);
    // Uses the height as placed in twips rather than the widget's current height.
    const double room = TwipsToPixels(heightTwips()) - margins.top() - margins.bottom();
    const QStringList lines = shownLines();
    const double needed = (lines.size() - 1) * shownLineStep() + LayOutLine(font(), lines.last()).height;
    double offset = 0;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignVCenter)
        offset = (room - needed) / 2;
    else if (vertical == Qt::AlignBottom)
        offset = room - needed;
    // A negative offset, meaning the lines need more room than there is, is clamped so the first
    // line stays at the top margin.
    return margins.top() + std::max(offset, 0.0);
}

void VbLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the click does not fall through to the window or picture box beneath.
    event->accept();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
