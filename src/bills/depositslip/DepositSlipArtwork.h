#pragma once
// The deposit-slip window's pictures, drawn with QPainter: the blank
// two-copy slip under the preview (left copy 左联 on the left, right copy
// 右联 on the right), the small drawings of printer and paper feed shown
// beside the printer-type list, the picture shown there before a template is
// loaded, and the print button's picture.
#include <QImage>
#include <QPointF>
#include <QString>

namespace DepositSlipArtwork {

// The blank slip, 793 x 321 pixels (11895 x 4815 twips): the size of the
// preview picture box. The left copy takes its left 241 pixels (3615 twips).
QImage BlankSlip();
QSize BlankSlipSize();
int LeftCopyWidth();

// Where a placement of the mother template's layout (in 1/30 inch from the
// slip's printing origin) lies on the blank slip, in pixels: the top-left
// corner of the text printed there.
QPointF SlipPoint(double left, double top);

// How the slip goes into the printer; the suffix of the illustration file.
enum class Feed { HL, ZL, ZM, ZR };

// One feed illustration, every one of the same size (FeedIllustrationSize()).
QImage FeedIllustration(Feed feed);
QSize FeedIllustrationSize();
// The printer without a slip: Img_Format before a template is loaded.
QImage NoFeedPicture();

// "Reckoningprint_HL.jpg" ... for a feed.
QString FeedIllustrationFileName(Feed feed);

// Writes the four illustration files into a folder (the project's
// assets/images); false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder);

// The print button's picture: a small printer.
QImage PrintButtonPicture();

} // namespace DepositSlipArtwork
