#include "platform/forms/VbTextBox.h"

#include <QScrollBar>
#include <QTextCursor>

#include "platform/forms/MaxLengthValidator.h"
#include "platform/forms/MultiLineEdit.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QtMath>

VbTextBox::VbTextBox(QWidget* parent, bool multiLine) : QWidget(parent), VbControl(this)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    VbClickFilter* clicks = nullptr;
    if (multiLine) {
        multi_ = new MultiLineEdit(this);
        layout->addWidget(multi_);
        setFocusProxy(multi_);
        connect(multi_, &QPlainTextEdit::textChanged, this, &VbTextBox::onEditorTextChanged);
        clicks = new VbClickFilter(multi_->viewport());
    } else {
        line_ = new QLineEdit(this);
        validator_ = new MaxLengthValidator(line_);
        line_->setValidator(validator_);
        layout->addWidget(line_);
        setFocusProxy(line_);
        connect(line_, &QLineEdit::textChanged, this, &VbTextBox::onEditorTextChanged);
        clicks = new VbClickFilter(line_);
    }
    connect(clicks, &VbClickFilter::clicked, this, &VbTextBox::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbTextBox::DblClick);
}

QString VbTextBox::editorText() const
{
    return multi_ ? multi_->boxText() : line_->text();
}

void VbTextBox::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    settingText_ = true;
    if (multi_) {
        multi_->setPlainText(MultiLineEdit::ToShownText(text));
        // A box set from code opens on its first line, also when it is lower
        // than one line of its text.
        multi_->moveCursor(QTextCursor::Start);
        multi_->verticalScrollBar()->setValue(0);
    } else {
        validator_->setCurrentLength(static_cast<int>(text.size()));
        line_->setText(text);
    }
    settingText_ = false;
    fitToText();
    emit Change();
}

void VbTextBox::setTextBreaks(const QString& text)
{
    if (!multi_) {
        setText(text);
        return;
    }
    // The characters before the cursor, line breaks not counted.
    const QString shown = multi_->toPlainText();
    const int position = multi_->textCursor().position();
    const int before = position - int(shown.left(position).count(QLatin1Char('\n')));
    setText(text);
    const QString now = multi_->toPlainText();
    int at = 0;
    for (int counted = 0; at < now.size() && counted < before; ++at)
        if (now.at(at) != QLatin1Char('\n'))
            ++counted;
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(at);
    multi_->setTextCursor(cursor);
}

void VbTextBox::setLineStep(double twips)
{
    if (!multi_)
        return;
    multi_->setLineStep(twips > 0 ? twips / kTwipsPerPixel : 0);
    fitToText();
}

void VbTextBox::setGrowsToText(bool grows)
{
    growsToText_ = grows;
    if (multi_)
        multi_->setLineWrapMode(grows ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    if (grows) {
        // The whole box is the text's room: no frame.
        setBorder(false);
        fitToText();
    } else {
        setGrowth(0, 0, 0);
    }
}

// The width the line editor needs for the whole text: its frame and margins
// as it has them now, the text and the cursor after it.
int VbTextBox::shownLineWidth() const
{
    QStyleOptionFrame option;
    option.initFrom(line_);
    option.rect = line_->rect();
    option.lineWidth = line_->hasFrame() ? line_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line_) : 0;
    const QRect contents = line_->style()->subElementRect(QStyle::SE_LineEditContents, &option, line_);
    const QMargins margins = line_->textMargins();
    constexpr int kLineEditMargins = 2 * 2; // QLineEdit's own, left and right
    const int around = line_->width() - contents.width() + margins.left() + margins.right() + kLineEditMargins;
    return qCeil(QFontMetricsF(line_->font()).horizontalAdvance(text_)) + around + 1;
}

void VbTextBox::fitToText()
{
    if (!growsToText_)
        return;
    const int width = multi_ ? multi_->shownTextWidth() : shownLineWidth();
    const int height = multi_ ? multi_->shownTextHeight() : 0;
    const int right = width - TwipsToPixels(widthTwips());
    const int down = height - TwipsToPixels(heightTwips());
    setGrowth(0, right > 0 ? PixelsToTwips(right) : 0, down > 0 ? PixelsToTwips(down) : 0);
}

void VbTextBox::onEditorTextChanged()
{
    if (settingText_)
        return;
    const QString now = editorText();
    if (validator_)
        validator_->setCurrentLength(static_cast<int>(now.size()));
    if (now == text_)
        return;
    text_ = now;
    fitToText();
    emit Change();
}

void VbTextBox::setMaxLength(int maxLength)
{
    maxLength_ = maxLength > 0 ? maxLength : 0;
    if (multi_)
        multi_->setMaxLength(maxLength_);
    else
        validator_->setMaxLength(maxLength_);
}

void VbTextBox::setPasswordChar(QChar character)
{
    if (!line_)
        return;
    if (character.isNull()) {
        line_->setEchoMode(QLineEdit::Normal);
        line_->setStyleSheet(QString());
        return;
    }
    line_->setEchoMode(QLineEdit::Password);
    line_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                             .arg(character.unicode()));
}

void VbTextBox::setLocked(bool locked)
{
    if (multi_)
        multi_->setReadOnly(locked);
    else
        line_->setReadOnly(locked);
}

bool VbTextBox::isLocked() const
{
    return multi_ ? multi_->isReadOnly() : line_->isReadOnly();
}

void VbTextBox::setAlignment(Qt::Alignment alignment)
{
    if (line_) {
        line_->setAlignment(alignment);
        return;
    }
    QTextOption option = multi_->document()->defaultTextOption();
    option.setAlignment(alignment);
    multi_->document()->setDefaultTextOption(option);
}

void VbTextBox::setBorder(bool border)
{
    if (line_)
        line_->setFrame(border);
    else
        multi_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void VbTextBox::setFocusToBox()
{
    editWidget()->setFocus(Qt::OtherFocusReason);
}

bool VbTextBox::hasFocusInBox() const
{
    QWidget* editor = editWidget();
    return editor->hasFocus() || editor->window()->focusWidget() == editor;
}

QWidget* VbTextBox::editWidget() const
{
    return multi_ ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
}

QWidget* VbTextBox::mouseTarget() const
{
    return multi_ ? multi_->viewport() : static_cast<QWidget*>(line_);
}

QVariant VbTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return editWidget()->inputMethodQuery(query);
}

// Events sent to the box itself (not to its editor) are handed to the editor,
// so that the box behaves as one widget. An event the editor leaves unhandled
// comes back up here and goes on to the box's parent.
bool VbTextBox::event(QEvent* event)
{
    if (forwarding_)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: {
        forwarding_ = true;
        QCoreApplication::sendEvent(editWidget(), event);
        forwarding_ = false;
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return forwardMouse(event);
    case QEvent::Resize:
    case QEvent::FontChange: {
        // The editor has its new size or font by now (the layout and the
        // font reach it first); its lines may fall differently.
        const bool handled = QWidget::event(event);
        fitToText();
        return handled;
    }
    default:
        return QWidget::event(event);
    }
}

bool VbTextBox::forwardMouse(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* target = mouseTarget();
    const QPointF local = target->mapFrom(this, mouse->position());
    QMouseEvent copy(mouse->type(), local, mouse->scenePosition(), mouse->globalPosition(),
                     mouse->button(), mouse->buttons(), mouse->modifiers(),
                     mouse->pointingDevice());
    copy.setTimestamp(mouse->timestamp());
    forwarding_ = true;
    QCoreApplication::sendEvent(target, &copy);
    forwarding_ = false;
    event->accept();
    return true;
}
