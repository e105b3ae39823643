#pragma once
// The transfer-voucher window's pictures, drawn with QPainter: the blank
// voucher under the preview and the feed illustrations beside the
// printer-type list (Telprint_HL.jpg ...).
#include "bills/common/BillArtwork.h"

#include <QImage>
#include <QString>

namespace TeleCredenceArtwork {

// The blank voucher, 793 x 345 pixels (11895 x 5175 twips): the size of the
// preview picture box, so every preview control lies on its printed line.
QImage BlankVoucher();

using Feed = BillArtwork::Feed;

// One feed illustration, every one of the same size
// (BillArtwork::FeedIllustrationSize()).
QImage FeedIllustration(Feed feed);

// "Telprint_HL.jpg" ... for a feed.
QString FeedIllustrationFileName(Feed feed);

// Writes the four illustration files into a folder (the project's
// assets/images); false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder);

} // namespace TeleCredenceArtwork
