#include "bills/endorsement/EndorsementArtwork.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace EndorsementArtwork {
namespace {

// The paper and ink of a cheque's back: the same pale paper as its face, the
// printing in one dark red with a lighter tone for rules and marks.
const QColor kBackPaper(250, 242, 238);
const QColor kBackInk(140, 36, 44);
const QColor kBackRule(200, 128, 132);
const QColor kBackTint(240, 222, 218);

QFont Face(double pixels, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// A word or caption in the ink colour, in a rectangle.
void Caption(QPainter& p, double x, double y, double w, double h, const QString& text, double px,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false)
{
    p.setPen(kBackInk);
    p.setFont(Face(px, bold));
    p.drawText(QRectF(x, y, w, h), align, text);
}

// A rule to write on (under a preview box).
void WritingLine(QPainter& p, double x1, double x2, double y)
{
    p.setPen(QPen(kBackRule, 0.8));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// Characters one under another, centred in a column.
void Column(QPainter& p, const QRectF& column, const QString& text, double px)
{
    p.setPen(kBackInk);
    p.setFont(Face(px));
    const double step = column.height() / text.size();
    for (int i = 0; i < text.size(); ++i)
        p.drawText(QRectF(column.left(), column.top() + i * step, column.width(), step), Qt::AlignCenter,
                   text.mid(i, 1));
}

// A faint pattern of interlaced circles over the paper.
void Background(QPainter& p, const QRectF& area)
{
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(kBackTint, 0.6));
    p.setBrush(Qt::NoBrush);
    for (double cy = area.top() + 10; cy < area.bottom() + 20; cy += 26) {
        const double shift = int((cy - area.top()) / 26) % 2 ? 13 : 0;
        for (double cx = area.left() + shift; cx < area.right() + 20; cx += 26)
            p.drawEllipse(QPointF(cx, cy), 17, 17);
    }
    p.restore();
}

// One endorsement block. `dx` moves it from the left block's place; the
// endorsee's line starts at `bookX` and ends at `bookEnd`.
void EndorsementBlock(QPainter& p, double dx, double bookX, double bookEnd, double yearX, double monthX,
                      double dayX)
{
    Caption(p, bookX - 60, 36, 58, 21, QStringLiteral("被背书人"), 13);
    WritingLine(p, bookX, bookEnd, 57.5);
    const Qt::Alignment beforeBox = Qt::AlignRight | Qt::AlignVCenter;
    Caption(p, 62 + dx, 72, 48, 21, QStringLiteral("身份证"), 12.5, beforeBox);
    WritingLine(p, 112 + dx, 385 + dx, 93.5);
    Caption(p, 62 + dx, 104, 48, 21, QStringLiteral("备注"), 12.5, beforeBox);
    for (double y : {125.5, 149.5, 173.5})
        WritingLine(p, 112 + dx, 385 + dx, y);

    // The endorser's seal, then the date: year, month and day boxes stand
    // before their words.
    p.setPen(QPen(kBackRule, 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(82 + dx, 178, 110, 48));
    Caption(p, 196 + dx, 182, 100, 20, QStringLiteral("背书人签章"), 13, Qt::AlignLeft | Qt::AlignVCenter, true);
    Caption(p, yearX + 50, 208, 18, 21, QStringLiteral("年"), 12.5, Qt::AlignCenter);
    Caption(p, monthX + 34, 208, 13, 21, QStringLiteral("月"), 12.5, Qt::AlignCenter);
    Caption(p, dayX + 34, 208, 15, 21, QStringLiteral("日"), 12.5, Qt::AlignCenter);
    WritingLine(p, yearX, dayX + 48, 229.5);
}

// The identity document the endorsee shows: its name, the issuing authority
// and the number in one box per character.
void IdentityArea(QPainter& p)
{
    Caption(p, 346, 245, 108, 21, QStringLiteral("身份证件名称"), 12.5);
    WritingLine(p, 456, 538, 266.5);
    Caption(p, 545, 237, 54, 29, QStringLiteral("发证机关"), 12.5);
    WritingLine(p, 600, 738, 266.5);
    Caption(p, 370, 274, 36, 21, QStringLiteral("号码"), 12.5);
    p.setPen(QPen(kBackRule, 0.8));
    p.setBrush(Qt::NoBrush);
    const double left = 409;
    const double width = 328.0 / kNumberBoxes;
    for (int i = 0; i < kNumberBoxes; ++i)
        p.drawRect(QRectF(left + i * width, 273, width, 23));
}

// Where the holder signs to be paid, at the bottom left.
void HolderArea(QPainter& p)
{
    Caption(p, 52, 240, 150, 20, QStringLiteral("持票人向银行"), 12.5);
    Caption(p, 52, 260, 150, 20, QStringLiteral("提示付款签章："), 12.5);
    p.setPen(QPen(kBackRule, 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(186, 240, 120, 48));
    Caption(p, 196, 292, 110, 20, QStringLiteral("年　 月　 日"), 11, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

QImage BackOfCheque()
{
    QImage image(857, 321, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF paper(3, 3, 850, 314);
    p.fillRect(paper, kBackPaper);
    Background(p, paper.adjusted(2, 2, -2, -2));
    p.setPen(QPen(kBackInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(paper);

    // Columns: additional information, the two blocks, the paste strip;
    // the identity area under the blocks.
    p.setPen(QPen(kBackInk, 0.8));
    p.drawLine(QPointF(44, 3), QPointF(44, 317));
    p.drawLine(QPointF(398, 3), QPointF(398, 233));
    p.drawLine(QPointF(750, 3), QPointF(750, 317));
    p.drawLine(QPointF(44, 233), QPointF(750, 233));
    p.drawLine(QPointF(336, 233), QPointF(336, 317));
    Column(p, QRectF(8, 30, 32, 150), QStringLiteral("附加信息"), 14);
    Column(p, QRectF(782, 40, 40, 220), QStringLiteral("粘贴单处"), 15);
    p.setPen(QPen(kBackRule, 0.8, Qt::DashLine));
    p.drawRect(QRectF(772, 24, 60, 270));

    EndorsementBlock(p, 0, 152, 394, 216, 288, 334.7);
    EndorsementBlock(p, 336, 480, 730, 552, 624, 672);
    IdentityArea(p);
    HolderArea(p);
    return image;
}

QSize FeedIllustrationSize()
{
    return {164, 124};
}

namespace {

QString FeedWords(Feed feed)
{
    switch (feed) {
    case Feed::HL: return QStringLiteral("背面朝上 横向靠左");
    case Feed::ZL: return QStringLiteral("背面朝上 纵向靠左");
    case Feed::ZM: return QStringLiteral("背面朝上 纵向居中");
    case Feed::ZR: return QStringLiteral("背面朝上 纵向靠右");
    }
    return {};
}

// A triangle-headed arrow pointing up at `tip`.
void UpArrow(QPainter& p, const QPointF& tip, double length, const QColor& colour)
{
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(tip.x(), tip.y() + 7), QPointF(tip.x(), tip.y() + length));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, QPointF(tip.x() - 5, tip.y() + 9), QPointF(tip.x() + 5, tip.y() + 9)}));
}

} // namespace

QImage FeedIllustration(Feed feed)
{
    QImage image(FeedIllustrationSize(), QImage::Format_RGB32);
    image.fill(QColor(244, 246, 243));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The printer's mouth across the top, its rollers as small dark bars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(84, 92, 104));
    p.drawRoundedRect(QRectF(6, 4, 152, 14), 4, 4);
    p.setBrush(QColor(30, 32, 36));
    for (double x : {30.0, 64.0, 98.0, 132.0})
        p.drawRect(QRectF(x - 6, 15, 12, 4));

    // The sheet that carries the cheque: A4, its long side along the feed.
    const QRectF sheet(30, 21, 104, 84);
    p.setPen(QPen(QColor(150, 154, 160), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(sheet);

    // The cheque's back as the feed lays it on the sheet.
    const QImage back = BackOfCheque();
    QRectF place;
    QImage shown;
    if (feed == Feed::HL) {
        place = QRectF(sheet.left() + 2, sheet.top() + 2, 78, 29.2);
        shown = back.scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        const QSizeF upright(29, 78);
        double x = sheet.left() + 2;
        if (feed == Feed::ZM)
            x = sheet.center().x() - upright.width() / 2;
        else if (feed == Feed::ZR)
            x = sheet.right() - upright.width() - 2;
        place = QRectF(QPointF(x, sheet.top() + 2), upright);
        shown = back.transformed(QTransform().rotate(-90), Qt::SmoothTransformation)
                    .scaled(upright.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    p.drawImage(place.topLeft(), shown);
    p.setPen(QPen(QColor(140, 36, 44), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(place);

    // Into the printer, beside the sheet; the words under it.
    UpArrow(p, QPointF(sheet.right() + 14, sheet.top() + 6), 60, QColor(38, 110, 190));
    UpArrow(p, QPointF(sheet.left() - 14, sheet.top() + 6), 60, QColor(38, 110, 190));
    p.setPen(QColor(40, 44, 52));
    p.setFont(Face(11, true));
    p.drawText(QRectF(0, 106, 164, 17), Qt::AlignCenter, FeedWords(feed));
    return image;
}

QString FeedIllustrationFileName(Feed feed)
{
    switch (feed) {
    case Feed::HL: return QStringLiteral("Backbookprint_HL.jpg");
    case Feed::ZL: return QStringLiteral("Backbookprint_ZL.jpg");
    case Feed::ZM: return QStringLiteral("Backbookprint_ZM.jpg");
    case Feed::ZR: return QStringLiteral("Backbookprint_ZR.jpg");
    }
    return {};
}

bool WriteFeedIllustrations(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (Feed feed : {Feed::HL, Feed::ZL, Feed::ZM, Feed::ZR})
        if (!FeedIllustration(feed).save(QDir(folder).filePath(FeedIllustrationFileName(feed)), "JPG", 92))
            return false;
    return true;
}

} // namespace EndorsementArtwork
