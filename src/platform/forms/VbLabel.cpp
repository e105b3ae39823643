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
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    auto* clicks = new VbClickFilter(this);
    connect(clicks, &VbClickFilter::clicked, this, &VbLabel::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbLabel::DblClick);
}

void VbLabel::setCaption(const QString& caption)
{
    const bool changed = caption != caption_;
    caption_ = caption;
    QString shown = caption;
    setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    fitToText();
    if (changed)
        emit Change();
}

void VbLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

void VbLabel::setBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void VbLabel::setLineStep(double twips)
{
    lineStep_ = twips > 0 ? twips : 0;
    fitToText();
    update();
}

void VbLabel::setGrowsToText(bool grows)
{
    growsToText_ = grows;
    if (grows)
        fitToText();
    else
        setGrowth(0, 0, 0);
    update();
}

void VbLabel::setCharacterBoxes(int count)
{
    boxCount_ = count > 0 ? count : 0;
    fitToText();
    update();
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
    const double pitch = double(TwipsToPixels(widthTwips())) / boxCount_;
    for (qsizetype i = 0; i < characters; ++i)
        boxes.append(QRectF(width() - (characters - i) * pitch, 0, pitch, height()));
    return boxes;
}

double VbLabel::shownLineStep() const
{
    return lineStep_ > 0 ? lineStep_ / kTwipsPerPixel : QFontMetricsF(font()).lineSpacing();
}

// The label reaches left for characters beyond its boxes; a growing label
// reaches right and down for lines beyond its width and height.
void VbLabel::fitToText()
{
    if (boxCount_ > 0) {
        const double pitch = double(TwipsToPixels(widthTwips())) / boxCount_;
        const qsizetype beyond = caption_.size() - boxCount_;
        setGrowth(beyond > 0 ? PixelsToTwips(qCeil(beyond * pitch)) : 0, 0, 0);
        return;
    }
    if (!growsToText_)
        return;
    if (caption_.trimmed().isEmpty()) {
        setGrowth(0, 0, 0);
        return;
    }
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const QFontMetricsF metrics(font());
    const QStringList lines = shownLines();
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.boundingRect(line).width());
    // Down to the ink of the last line.
    const QString last = lines.last().trimmed().isEmpty() ? QStringLiteral("国") : lines.last();
    const double bottom = firstLineTop() + (lines.size() - 1) * shownLineStep() + LayOutLine(font(), last).ascent
                          + metrics.tightBoundingRect(last).bottom() + 1;
    const int right = qCeil(widest) + margins.left() + margins.right() - TwipsToPixels(widthTwips());
    const int down = qCeil(bottom) + margins.bottom() - TwipsToPixels(heightTwips());
    setGrowth(0, right > 0 ? PixelsToTwips(right) : 0, down > 0 ? PixelsToTwips(down) : 0);
}

bool VbLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // A new font, or a new rectangle given in twips, asks for the growth anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize)
        fitToText();
    return handled;
}

void VbLabel::paintEvent(QPaintEvent* event)
{
    if (boxCount_ == 0 && lineStep_ <= 0 && !growsToText_) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (boxCount_ > 0) {
        const QList<QRectF> boxes = characterBoxes();
        for (qsizetype i = 0; i < boxes.size(); ++i)
            painter.drawText(boxes.at(i), Qt::AlignCenter, caption_.mid(i, 1));
        return;
    }
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    const QStringList lines = shownLines();
    const double top = firstLineTop();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF line(area.left(), top + i * shownLineStep(), area.width(), height());
        painter.drawText(line, int(across | Qt::AlignTop), lines.at(i));
    }
}

// The lines stand in the label's own rectangle as its vertical alignment
// puts them; grown lines reach below it.
double VbLabel::firstLineTop() const
{
    const int m = margin();
    const QMargins margins = contentsMargins() + QMargins(m, m, m, m);
    const double room = TwipsToPixels(heightTwips()) - margins.top() - margins.bottom();
    const QStringList lines = shownLines();
    const double needed = (lines.size() - 1) * shownLineStep() + LayOutLine(font(), lines.last()).height;
    double offset = 0;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    if (vertical == Qt::AlignVCenter)
        offset = (room - needed) / 2;
    else if (vertical == Qt::AlignBottom)
        offset = room - needed;
    return margins.top() + std::max(offset, 0.0);
}

void VbLabel::mousePressEvent(QMouseEvent* event)
{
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
