#pragma once
// The login panel and the main window's picture, drawn in code.
#include <QPixmap>
#include <QRect>

// The login panel: captions of the two boxes and the faces of the login,
// cancel and close buttons at the given pixel rectangles.
QPixmap LoginPanelArtwork(const QSize& size, const QRect& userBox, const QRect& passwordBox,
                          const QRect& loginFace, const QRect& cancelFace, const QRect& closeFace);

// The main window's picture area.
QPixmap MainArtwork(const QSize& size);
