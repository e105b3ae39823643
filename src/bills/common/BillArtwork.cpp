/*
 * Draws the small pictures that show how a form goes into the printer for each of the four feeds,
 * and writes them as JPEG files. FeedIllustration paints a printer seen from above, a tray with
 * the edge the paper rests against, a scaled copy of the form laid crosswise or turned a quarter
 * and placed by the feed, and an arrow into the slot. WriteFeedIllustrations calls a caller-given
 * drawing function once per feed and names each file by FeedIllustrationFileName.
 */
#include "bills/common/BillArtwork.h"

#include <QDir>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

namespace BillArtwork {
namespace {

void DrawArrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour)
{
    // save and restore keep the caller's pen and brush.
    p.save();
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QLineF shaft(to, from);
    // The shaft runs from the tip back towards from; QLineF angles grow counter-clockwise with y
    // pointing down, hence the negated sine. The head's corners sit 9 px from the tip, 0.5 rad
    // either side of the shaft.
    const double a = qDegreesToRadians(shaft.angle());
    const QPointF left = to + QPointF(qCos(a + 0.5) * 9, -qSin(a + 0.5) * 9);
    const QPointF right = to + QPointF(qCos(a - 0.5) * 9, -qSin(a - 0.5) * 9);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({to, left, right}));
    p.restore();
}

QString FeedCaption(Feed feed)
{
    switch (feed) {
    case Feed::HL: return QStringLiteral("横向靠左进纸");
    case Feed::ZL: return QStringLiteral("纵向靠左进纸");
    case Feed::ZM: return QStringLiteral("纵向居中进纸");
    case Feed::ZR: return QStringLiteral("纵向靠右进纸");
    }
    return {};
}

} // namespace

QFont CjkFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString FeedSuffix(Feed feed)
{
    switch (feed) {
    case Feed::HL: return QStringLiteral("HL");
    case Feed::ZL: return QStringLiteral("ZL");
    case Feed::ZM: return QStringLiteral("ZM");
    case Feed::ZR: return QStringLiteral("ZR");
    }
    return {};
}

QSize FeedIllustrationSize()
{
    return {164, 124};
}

QImage FeedIllustration(Feed feed, const QImage& form, const FeedPaper& size)
{
    QImage image(FeedIllustrationSize(), QImage::Format_RGB32);
    image.fill(QColor(246, 248, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The printer, seen from above: body, paper slot and a small panel.
    const QRectF body(10, 6, 144, 42);
    p.setPen(QPen(QColor(70, 76, 90), 1.4));
    p.setBrush(QColor(208, 213, 224));
    p.drawRoundedRect(body, 7, 7);
    p.setBrush(QColor(176, 182, 196));
    p.drawRoundedRect(QRectF(18, 12, 128, 14), 3, 3);
    p.setBrush(QColor(60, 64, 74));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(22, 43, 120, 4)); // the slot the paper goes into
    p.setBrush(QColor(64, 170, 90));
    p.drawEllipse(QPointF(138, 36), 2.6, 2.6);
    p.setPen(QColor(40, 44, 54));
    p.setFont(CjkFont(10, true));
    p.drawText(QRectF(18, 27, 112, 14), Qt::AlignCenter, FeedCaption(feed));

    // The feed tray under the slot, with its edge guides.
    const QRectF tray(22, 50, 120, 70);
    p.setPen(QPen(QColor(150, 156, 170), 1.0, Qt::DashLine));
    p.setBrush(QColor(232, 235, 242));
    p.drawRect(tray);

    // The edge the paper rests against.
    p.setPen(QPen(QColor(220, 60, 40), 2.4));
    // ZR marks the tray's right edge, ZM a dashed centre line, and HL and ZL the left edge.
    if (feed == Feed::ZR)
        p.drawLine(QPointF(tray.right(), tray.top()), QPointF(tray.right(), tray.bottom()));
    else if (feed == Feed::ZM) {
        p.setPen(QPen(QColor(220, 60, 40), 1.2, Qt::DashLine));
        p.drawLine(QPointF(tray.center().x(), tray.top() + 1), QPointF(tray.center().x(), tray.bottom()));
    }
    else
        p.drawLine(QPointF(tray.left(), tray.top()), QPointF(tray.left(), tray.bottom()));

    // The form itself, a small copy of the blank, laid as the feed says.
    QRectF paper;
    QImage shown;
    // Crosswise the form is only scaled, ignoring its aspect, to the crosswise size at the tray's
    // left; lengthwise it is turned 90° clockwise first and placed by the feed, so a 40-px-wide ZR
    // copy starts at 142 - 40 - 1 = 101.
    if (feed == Feed::HL) {
        paper = QRectF(QPointF(tray.left() + 1, 52), size.crosswise);
        shown = form.scaled(paper.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        const QSize portrait = size.lengthwise;
        double left = tray.left() + 1;
        if (feed == Feed::ZM)
            left = tray.center().x() - portrait.width() / 2.0;
        else if (feed == Feed::ZR)
            left = tray.right() - portrait.width() - 1;
        paper = QRectF(QPointF(left, 52), QSizeF(portrait));
        QTransform turn;
        turn.rotate(90);
        shown = form.transformed(turn, Qt::SmoothTransformation)
                    .scaled(portrait, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    p.drawImage(paper.topLeft(), shown);
    p.setPen(QPen(QColor(120, 30, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(paper);

    // The direction the paper travels: into the printer.
    const QColor arrow(30, 100, 210);
    // The arrow stands 14 px right of the paper unless that passes 138 (tray right minus 4), then
    // 14 px left of it: in the ZR example the right edge is 141, so it stands at 87 and points up
    // to y 54 under the slot.
    double ax = paper.right() + 14;
    if (ax > tray.right() - 4)
        ax = paper.left() - 14;
    DrawArrow(p, QPointF(ax, paper.bottom() - 2), QPointF(ax, 54), arrow);
    return image;
}

QString FeedIllustrationFileName(const QString& stem, Feed feed)
{
    return stem + QLatin1Char('_') + FeedSuffix(feed) + QStringLiteral(".jpg");
}

bool WriteFeedIllustrations(const QString& folder, const QString& stem, const std::function<QImage(Feed)>& draw)
{
    // The mkpath result is not checked; a missing folder shows up as a failed save. Saving stops
    // at the first failure, and files already written stay.
    QDir().mkpath(folder);
    for (Feed feed : {Feed::HL, Feed::ZL, Feed::ZM, Feed::ZR}) {
        if (!draw(feed).save(QDir(folder).filePath(FeedIllustrationFileName(stem, feed)), "JPG", 92))
            return false;
    }
    return true;
}

} // namespace BillArtwork
