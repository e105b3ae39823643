#pragma once
// Texts in the ANSI code page of a Chinese Windows printer (GBK): a Chinese
// character or a full-width sign takes two bytes, ASCII one.
#include <QByteArray>
#include <QString>

// The GBK bytes of text; a character GBK cannot hold becomes "?".
QByteArray ToGbk(const QString& text);
// The text of GBK bytes; an invalid or cut sequence becomes U+FFFD.
QString FromGbk(const QByteArray& bytes);
// The first character of text (a whole code point) that GBK cannot hold, and
// so would go out as "?"; empty when GBK holds every one.
QString FirstCharacterOutsideGbk(const QString& text);
// The byte length of text in GBK.
int GbkLength(const QString& text);
// The first byteCount bytes of GBK bytes, without a trailing first byte of a
// two-byte character that the count cuts in half. Negative counts give none.
QByteArray GbkPrefix(const QByteArray& bytes, int byteCount);
// The text that a byte-limited output shows: FromGbk(GbkPrefix(ToGbk(text), n)).
QString GbkLeft(const QString& text, int byteCount);
