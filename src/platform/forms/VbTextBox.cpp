#include "platform/forms/VbTextBox.h"

#include <QScrollBar>
#include <QTextCursor>

#include "platform/forms/MaxLengthValidator.h"
#include "platform/forms/MultiLineEdit.h"
#include "platform/forms/NoDragAndDrop.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbClickFilter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace {

// QLineEdit's own margins around its text (inside its contents rectangle).
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// The text as the line editor lays it out: the characters it cannot show as
// glyphs become blanks, trailing blanks count, one line.
QString LineEditDisplayText(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

void LayOutLineEditText(QTextLayout& layout)
{
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// The line editor's contents rectangle, its text margins taken off.
QRect LineEditContents(const QLineEdit* line)
{
    QStyleOptionFrame option;
    option.initFrom(line);
    option.rect = line->rect();
    option.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).marginsRemoved(line->textMargins());
}

} // namespace

VbTextBox::VbTextBox(QWidget* parent, bool multiLine) : QWidget(parent), VbControl(this)
{
    VbClickFilter* clicks = nullptr;
    if (multiLine) {
        multi_ = new MultiLineEdit(this);
        setFocusProxy(multi_);
        connect(multi_, &QPlainTextEdit::textChanged, this, &VbTextBox::onEditorTextChanged);
        connect(multi_, &QPlainTextEdit::cursorPositionChanged, this, &VbTextBox::shownTextChanged);
        connect(multi_, &QPlainTextEdit::selectionChanged, this, &VbTextBox::shownTextChanged);
        clicks = new VbClickFilter(multi_->viewport());
    } else {
        line_ = new QLineEdit(this);
        RefuseDragAndDrop(line_);
        validator_ = new MaxLengthValidator(line_);
        line_->setValidator(validator_);
        setFocusProxy(line_);
        connect(line_, &QLineEdit::textChanged, this, &VbTextBox::onEditorTextChanged);
        connect(line_, &QLineEdit::cursorPositionChanged, this, &VbTextBox::shownTextChanged);
        connect(line_, &QLineEdit::selectionChanged, this, &VbTextBox::shownTextChanged);
        clicks = new VbClickFilter(line_);
    }
    connect(clicks, &VbClickFilter::clicked, this, &VbTextBox::Click);
    connect(clicks, &VbClickFilter::doubleClicked, this, &VbTextBox::DblClick);
    // The cursor drawn beyond the box comes and goes with the focus.
    editWidget()->installEventFilter(this);
    placeEditor();
}

// The editor outlives the box's own part (QWidget deletes it): what it
// raises then (losing the focus moves its cursor) must not reach the box.
VbTextBox::~VbTextBox()
{
    editWidget()->disconnect(this);
    editWidget()->removeEventFilter(this);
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
    placeEditor();
    emit shownTextChanged();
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
    placeEditor();
    emit shownTextChanged();
}

void VbTextBox::setTextOverflows(bool overflows)
{
    textOverflows_ = overflows;
    if (multi_)
        multi_->setLineWrapMode(overflows ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    if (overflows)
        setBorder(false); // the whole box is the text's room
    placeEditor();
    emit shownTextChanged();
}

// The editor fills the box; a box whose text overflows gives it the room the
// whole text needs, right and down, and the box's own rectangle clips it.
void VbTextBox::placeEditor()
{
    QSize size = this->size();
    if (textOverflows_)
        size = size.expandedTo(multi_ ? multi_->contentSize() : QSize(lineTextWidth(), height()));
    editWidget()->setGeometry(QRect(QPoint(0, 0), size));
    if (multi_ && textOverflows_) {
        // Nothing left to scroll to: the first line stays at the top.
        multi_->verticalScrollBar()->setValue(0);
        multi_->horizontalScrollBar()->setValue(0);
    }
}

// The width the line editor needs to show the whole text unscrolled: its
// frame and margins, the text and the cursor after it.
int VbTextBox::lineTextWidth() const
{
    const int around = line_->width() - LineEditContents(line_).width() + 2 * kLineEditHorizontalMargin;
    return qCeil(QFontMetricsF(line_->font()).horizontalAdvance(LineEditDisplayText(text_))) + around + 1
           + line_->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, line_);
}

// Where the line editor puts the top left of its laid-out text, as it paints
// it: the line centred (or aligned) in its contents, the text aligned across
// when it fits. `line` is the text laid out as LayOutLineEditText does.
QPointF VbTextBox::lineTextOrigin(const QTextLine& line) const
{
    const QRect contents = LineEditContents(line_);
    const QFontMetrics metrics(line_->font());
    const QString shown = LineEditDisplayText(text_);
    const int lineHeight = qMax(metrics.boundingRect(shown).height(), metrics.height());
    const Qt::Alignment alignment = QStyle::visualAlignment(line_->layoutDirection(), line_->alignment());
    int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
    if ((alignment & Qt::AlignVertical_Mask) == Qt::AlignTop)
        top = contents.y() + kLineEditVerticalMargin;
    else if ((alignment & Qt::AlignVertical_Mask) == Qt::AlignBottom)
        top = contents.bottom() + 1 - lineHeight - kLineEditVerticalMargin;
    const int lineWidth = contents.width() - 2 * kLineEditHorizontalMargin;
    const int used = qRound(line.naturalTextWidth()) + 1;
    int scroll = 0;
    if (used <= lineWidth) {
        if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignRight)
            scroll = used - lineWidth + 1;
        else if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter)
            scroll = (used - lineWidth) / 2;
    }
    return QPointF(contents.x() + kLineEditHorizontalMargin - scroll,
                   top - (qRound(line.ascent()) - metrics.ascent()));
}

void VbTextBox::drawTextGlyphs(QPainter& painter) const
{
    const bool cursor = editWidget()->hasFocus() && !isLocked();
    painter.save();
    painter.translate(editWidget()->pos());
    painter.setPen(editWidget()->palette().color(QPalette::Text));
    if (multi_) {
        multi_->drawGlyphs(painter, cursor);
    } else if (line_->echoMode() == QLineEdit::Normal) {
        QTextLayout layout(LineEditDisplayText(text_), line_->font());
        LayOutLineEditText(layout);
        const QTextLine line = layout.lineAt(0);
        const QPointF origin = lineTextOrigin(line);
        layout.draw(&painter, origin, lineSelection());
        if (cursor) {
            const int x = qRound(origin.x() + line.cursorToX(line_->cursorPosition()));
            painter.fillRect(QRectF(x, origin.y(), 1, line.height()), painter.pen().color());
        }
    }
    painter.restore();
}

QRectF VbTextBox::textGlyphsBounds() const
{
    return QRectF(rect()).united(QRectF(editWidget()->geometry()));
}

// The line editor's selection as it paints it: the palette's highlight
// colours of the group it paints in (the window active or not).
QList<QTextLayout::FormatRange> VbTextBox::lineSelection() const
{
    if (!line_->hasSelectedText())
        return {};
    const QPalette palette = line_->palette();
    QTextLayout::FormatRange selection;
    selection.start = line_->selectionStart();
    selection.length = line_->selectionLength();
    selection.format.setBackground(palette.brush(QPalette::Highlight));
    selection.format.setForeground(palette.brush(QPalette::HighlightedText));
    return {selection};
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
    placeEditor();
    emit shownTextChanged();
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
        // The editor has its new font by now (the font reaches it first).
        const bool handled = QWidget::event(event);
        placeEditor();
        emit shownTextChanged();
        return handled;
    }
    default:
        return QWidget::event(event);
    }
}

bool VbTextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editWidget() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit shownTextChanged();
    return QWidget::eventFilter(watched, event);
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
