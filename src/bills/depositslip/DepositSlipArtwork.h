#pragma once
// The deposit-slip window's pictures, drawn with QPainter: the blank
// two-copy slip under the preview (left copy 左联 on the left, right copy
// 右联 on the right), the small drawings of printer and paper feed shown
// beside the printer-type list, the picture shown there before a template is
// loaded, and the print button's picture.
#include "bills/common/BillArtwork.h"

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

using Feed = BillArtwork::Feed;

// One feed illustration, every one of the size the forms share
// (BillArtwork::FeedIllustrationSize()).
QImage FeedIllustration(Feed feed);
// Img_Format before a template is loaded: the slip and a request to choose
// a printer type, of the same size.
QImage NoFeedPicture();

// "Reckoningprint_HL.jpg" ... for a feed.
QString FeedIllustrationFileName(Feed feed);

// Writes the four illustration files into a folder (the project's
// assets/images); false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder);

// The print button's picture: a small printer.
QImage PrintButtonPicture();

} // namespace DepositSlipArtwork
