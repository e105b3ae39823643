/*
 * Every drawing or page call fails and keeps a message for errorString(). The constructor sets the
 * resolution and an upright A4 sheet, so measuring works at once.
 */
#include "platform/print/BareSheetDevice.h"

BareSheetDevice::BareSheetDevice(int dpi)
    : writer_(QString()), sheet_(writer_, LandscapeRule::Plus90),
      fonts_(QtSheet::DefaultFont())
{
    writer_.setResolution(dpi);
    sheet_.setPaper(PaperSize::A4);
    sheet_.setOrientation(PageOrientation::Portrait);
}

bool BareSheetDevice::beginPage()
{
    error_ = QStringLiteral("这张纸只用于测量，不能打印。");
    return false;
}

bool BareSheetDevice::textOut(int, int, const QString&, int)
{
    error_ = QStringLiteral("打印页面尚未打开。");
    return false;
}

bool BareSheetDevice::endDocument()
{
    error_ = QStringLiteral("打印页面尚未打开。");
    return false;
}
