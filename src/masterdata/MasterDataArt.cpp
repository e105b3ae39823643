/*
 * Draws a small open-book picture on a transparent pixmap, taking every measure as a fraction of
 * the requested width and height so it scales with the control. The shadow, gradient cover, two
 * ruled pages with red margins and a diagonal pen stroke are painted in that order, each over the
 * last.
 */
#include "masterdata/MasterDataArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap LedgerPicture(const QSize& size)
{
    // An invalid or empty size falls back to 80 by 80.
    const QSize s = size.isValid() && !size.isEmpty() ? size : QSize(80, 80);
    QPixmap pixmap(s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = s.width();
    const qreal h = s.height();
    // At 80 by 80, the book is 67.2 by 51.2, placed at 6.4, 14.4.
    const QRectF book(w * 0.08, h * 0.18, w * 0.84, h * 0.64);

    // Cover and shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the book rectangle shifted 3% right and 4% down, painted in black at alpha 40
    // before the cover hides most of it.
    p.drawRoundedRect(book.translated(w * 0.03, h * 0.04), 4, 4);
    QLinearGradient cover(book.topLeft(), book.bottomRight());
    cover.setColorAt(0, QColor(32, 86, 150));
    cover.setColorAt(1, QColor(18, 52, 104));
    p.setBrush(cover);
    p.drawRoundedRect(book, 4, 4);

    // Two pages.
    const QRectF left(book.left() + w * 0.04, book.top() + h * 0.04, book.width() / 2 - w * 0.05, book.height() - h * 0.08);
    // Same size as the left page, starting 1% of the width past the book's centre. At 80 wide,
    // each page is 67.2 / 2 - 4 = 29.6 wide.
    const QRectF right(book.center().x() + w * 0.01, left.top(), left.width(), left.height());
    p.setBrush(QColor(250, 248, 238));
    p.drawRect(left);
    p.drawRect(right);

    // Ruled lines and a red margin on each page.
    p.setPen(QPen(QColor(150, 170, 200), 1));
    for (const QRectF& page : {left, right}) {
        // Lines fall at one to five sixths of the page height. The sixth would lie on the bottom
        // edge, and the 2-pixel margin stops the loop before it.
        for (qreal y = page.top() + page.height() / 6; y < page.bottom() - 2; y += page.height() / 6)
            p.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
    }
    p.setPen(QPen(QColor(200, 60, 60), 1));
    p.drawLine(QPointF(left.left() + left.width() * 0.25, left.top() + 2),
               QPointF(left.left() + left.width() * 0.25, left.bottom() - 2));
    p.drawLine(QPointF(right.left() + right.width() * 0.25, right.top() + 2),
               QPointF(right.left() + right.width() * 0.25, right.bottom() - 2));

    // A pen across the right page.
    QPainterPath pen;
    pen.moveTo(right.left() + right.width() * 0.2, right.bottom() - right.height() * 0.1);
    pen.lineTo(right.right() + w * 0.02, right.top() + right.height() * 0.15);
    // The width is w / 30 but never under 2, for example 2.67 at 80 wide.
    p.setPen(QPen(QColor(170, 120, 30), qMax<qreal>(2.0, w / 30), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pen);
    return pixmap;
}
