#pragma once
// The decorative picture of the master-data windows: an open account book,
// drawn in code.
#include <QPixmap>
#include <QSize>

QPixmap LedgerPicture(const QSize& size);
