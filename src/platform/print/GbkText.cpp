#include "platform/print/GbkText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
int utf8SequenceLength(unsigned char b)
{
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// One conversion descriptor per direction and thread, opened at its first
// use: opening one loads the code page's tables, which costs more than a
// whole field's conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

iconv_t ToGbkConverter()
{
    thread_local const Converter converter("GBK", "UTF-8");
    return converter.get();
}

iconv_t FromGbkConverter()
{
    thread_local const Converter converter("UTF-8", "GBK");
    return converter.get();
}

// Converts with iconv; an input sequence the target cannot hold is replaced by
// `replacement` and skipped (skip() tells how many input bytes to step over).
template <typename Skip>
QByteArray convert(iconv_t cd, const QByteArray& input, const QByteArray& replacement, Skip skip)
{
    QByteArray out;
    if (input.isEmpty() || cd == reinterpret_cast<iconv_t>(-1))
        return out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // a fresh shift state

    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    char buffer[256];
    while (inLeft > 0) {
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, int(sizeof buffer - oLeft));
        if (r != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL (a sequence cut at the end): replace and step over.
        out.append(replacement);
        const size_t n = std::min(inLeft, size_t(skip(in, inLeft)));
        in += n;
        inLeft -= n;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// ASCII is the same one byte in GBK: texts of digits and Latin letters need
// no conversion.
bool IsAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool IsAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

} // namespace

QByteArray ToGbk(const QString& text)
{
    if (IsAscii(text))
        return text.toLatin1();
    return convert(ToGbkConverter(), text.toUtf8(), QByteArray("?"),
                   [](const char* p, size_t) { return utf8SequenceLength(static_cast<unsigned char>(*p)); });
}

QString FromGbk(const QByteArray& bytes)
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    const QByteArray utf8 = convert(FromGbkConverter(), bytes, QByteArray("\xEF\xBF\xBD"),
                                    [](const char* p, size_t left) {
                                        const auto b = static_cast<unsigned char>(*p);
                                        return (b >= 0x81 && b <= 0xFE && left >= 2) ? 2 : 1;
                                    });
    return QString::fromUtf8(utf8);
}

QString FirstCharacterOutsideGbk(const QString& text)
{
    if (FromGbk(ToGbk(text)) == text)
        return {};
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, n);
        if (FromGbk(ToGbk(character)) != character)
            return character;
        i += n;
    }
    return {};
}

int GbkLength(const QString& text) { return int(ToGbk(text).size()); }

QByteArray GbkPrefix(const QByteArray& bytes, int byteCount)
{
    if (byteCount <= 0)
        return {};
    const int limit = std::min<int>(byteCount, int(bytes.size()));
    int i = 0;
    while (i < limit) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        // 0x81..0xFE open a two-byte character; 0x00..0x80 stand alone
        // (0x80 is the euro sign of the code page).
        const int width = (b >= 0x81 && b <= 0xFE) ? 2 : 1;
        if (i + width > limit)
            break;
        i += width;
    }
    return bytes.left(i);
}

QString GbkLeft(const QString& text, int byteCount)
{
    if (IsAscii(text))
        return text.left(std::max(0, byteCount));
    return FromGbk(GbkPrefix(ToGbk(text), byteCount));
}
