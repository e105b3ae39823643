#pragma once
// The endorsement window's pictures, drawn with QPainter: the back of a cheque
// under the preview (two endorsement blocks and the identity-document area)
// and the small drawings of how the cheque goes into the printer, shown
// beside the printer-type list.
#include <QImage>
#include <QString>

namespace EndorsementArtwork {

// The back of the cheque, 857 x 321 pixels (12855 x 4815 twips): the size of
// the preview picture box, so every preview control lies on its printed line.
QImage BackOfCheque();

// The boxes of the document number's row, one per character.
constexpr int kNumberBoxes = 18;

// How the cheque goes into the printer; the suffix of the illustration file.
enum class Feed { HL, ZL, ZM, ZR };

// One feed illustration; all four have FeedIllustrationSize().
QImage FeedIllustration(Feed feed);
QSize FeedIllustrationSize();

// "Backbookprint_HL.jpg" ... for a feed.
QString FeedIllustrationFileName(Feed feed);

// Writes the four illustration files into a folder (the project's
// assets/images); false when a file cannot be written.
bool WriteFeedIllustrations(const QString& folder);

} // namespace EndorsementArtwork
