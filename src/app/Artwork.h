#pragma once
// The login panel and the main window's picture, drawn in code.
#include <QPixmap>
#include <QRect>

// The login panel: captions of the two boxes and the faces of the login,
// cancel and close buttons at the given pixel rectangles.
QPixmap LoginPanelArtwork(const QSize& size, const QRect& userBox, const QRect& passwordBox,
                          const QRect& loginFace, const QRect& cancelFace, const QRect& closeFace);

// The main window's picture area. A picture of that size drawn ahead is
// taken (waited for when still being drawn); any other is drawn now.
QPixmap MainArtwork(const QSize& size);
// Starts drawing the main window's picture of that size on a worker thread,
// for MainArtwork to take: the login window has it drawn while the operator
// logs in, so the main window's first paint does not wait for it.
void DrawMainArtworkAhead(const QSize& size);
