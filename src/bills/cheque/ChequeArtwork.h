#pragma once
// The cheque window's pictures, drawn with QPainter: the blank cash cheque
// under the preview (counterfoil on the left, face on the right) and the small
// drawings of printer and paper feed shown beside the printer-type list.
#include "bills/common/BillArtwork.h"

#include <QImage>
#include <QString>

namespace ChequeArtwork {

// The blank cheque, 857 x 281 pixels (12855 x 4215 twips): the size of the
// preview picture box, so every preview control lies on its printed line.
QImage BlankCheque();

// How the cheque goes into the printer; the suffix of the illustration file.
using Feed = BillArtwork::Feed;

// One feed illustration, every one of the same size (FeedIllustrationSize()).
QImage FeedIllustration(Feed feed);
QSize FeedIllustrationSize();

// "Checkprint_HL.jpg" ... for a feed.
QString FeedIllustrationFileName(Feed feed);

// Writes the four illustration files into a folder (the project's
// assets/images); false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder);

} // namespace ChequeArtwork
