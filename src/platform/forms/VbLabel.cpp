#include "platform/forms/VbLabel.h"

#include "platform/forms/VbClickFilter.h"

#include <QMouseEvent>

VbLabel::VbLabel(QWidget* parent) : QLabel(parent), VbControl(this)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    auto* clicks = new VbClickFilter(this);
    connect(clicks, &VbClickFilter::clicked, this, &VbLabel::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbLabel::DblClick);
}

void VbLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void VbLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

void VbLabel::setBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void VbLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void VbLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
