#pragma once
// The checks that a bill window's preview controls keep their own places,
// made through the operator's own path: mouse clicks and keys go to the shown
// window, which hands them to the control drawn at their place, as the
// platform does with a real mouse and keyboard.
// - ExpectEachPreviewTakesItsOwnInput: a click at the centre of each shown
//   preview control's own rectangle reaches that control. A box takes the
//   focus, and a key typed at its end changes its text and no other field's
//   (but those the window copies from it); Backspace takes the key back. A
//   label raises Click, and its double-click raises DblClick and opens the
//   position adjuster on its field.
// - ExpectEveryPrintedTextSeen: for each field, the grab of the window over
//   its control's rectangle (where the first line stands) differs from the
//   same grab with the field emptied: no other control hides its text.
// - HighlightSeen: where a box's selection is seen highlighted.
// - PrintThroughWindow and ExpectPrintedAsFilled: a print afterwards, its
//   button clicked on the window, holds what was typed where.
#include "bills/common/AdjusterConfig.h"
#include "bills/common/AdjusterPreview.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "support/PreviewChecks.h"
#include "support/PrintChecks.h"

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>

// The texts of the named controls: a box's text, a label's caption, a
// combo's text.
inline QMap<QString, QString> FieldTexts(const VbForm& window, const QStringList& names)
{
    QMap<QString, QString> texts;
    for (const QString& name : names) {
        QWidget* control = window.findChild<QWidget*>(name);
        if (auto* combo = qobject_cast<VbComboBox*>(control))
            texts.insert(name, combo->text());
        else if (control)
            texts.insert(name, PreviewText(control));
    }
    return texts;
}

// The window's preview controls and, after them, the entries of the fill.
inline QStringList PreviewsAndEntries(QStringList previews, const QList<LongestEntry>& entries)
{
    for (const LongestEntry& entry : entries)
        if (!previews.contains(QString::fromLatin1(entry.box)))
            previews << QString::fromLatin1(entry.box);
    return previews;
}

// The centre of a control's own rectangle, in the window's coordinates.
inline QPoint CentreInWindow(const QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// A click at a point of the shown window, delivered as the platform delivers
// a real one: the window finds the control there.
inline void ClickWindowAt(VbForm& window, QPoint at)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

inline void TypeIntoWindow(VbForm& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
    QApplication::processEvents();
}

// `copies`: the fields the window fills from a box as it changes (a box
// name, then the fields copied from it).
inline void ExpectEachPreviewTakesItsOwnInput(VbForm& window, const QStringList& previews, const QStringList& fields,
                                              const AdjusterConfig& adjuster,
                                              const QMap<QString, QStringList>& copies = {})
{
    // The window the operator works in (a list's pick may have left another active).
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const QString& name : previews) {
        QWidget* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        if (!control->isVisible())
            continue;
        SCOPED_TRACE(name.toStdString());
        const QMap<QString, QString> before = FieldTexts(window, fields);
        if (auto* box = qobject_cast<VbTextBox*>(control)) {
            ClickWindowAt(window, CentreInWindow(box));
            EXPECT_TRUE(box->editWidget()->hasFocus());
            TypeIntoWindow(window, Qt::Key_End, box->isMultiLine() ? Qt::ControlModifier : Qt::NoModifier);
            QTest::keyClick(window.windowHandle(), 'Z');
            QApplication::processEvents();
            const QMap<QString, QString> after = FieldTexts(window, fields);
            QString typed = before.value(name);
            if (!box->isLocked())
                typed = typed.remove(QStringLiteral("\r\n")) + QLatin1Char('Z');
            EXPECT_EQ(after.value(name).remove(QStringLiteral("\r\n")), typed);
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                if (it.key() != name && !copies.value(name).contains(it.key()))
                    EXPECT_EQ(after.value(it.key()), it.value()) << "changed: " << it.key().toStdString();
            TypeIntoWindow(window, Qt::Key_Backspace);
            if (box->isLocked())
                continue;
        } else if (auto* label = qobject_cast<VbLabel*>(control)) {
            QSignalSpy clicks(label, &VbLabel::Click);
            QSignalSpy doubleClicks(label, &VbLabel::DblClick);
            ClickWindowAt(window, CentreInWindow(label));
            EXPECT_EQ(clicks.count(), 1);
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, CentreInWindow(label));
            QApplication::processEvents();
            EXPECT_EQ(doubleClicks.count(), 1);
            if (const AdjusterField* field = adjuster.fieldByAnchor(name); field && !field->selectedByClick)
                EXPECT_EQ(window.findChild<VbFrame*>(QStringLiteral("Frame_loc"))->caption(), field->caption);
        }
        EXPECT_EQ(FieldTexts(window, fields), before);
    }
}

inline QImage GrabOf(VbForm& window, const QRect& area)
{
    QApplication::processEvents();
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage GrabOf(VbForm& window, const QWidget* control)
{
    return GrabOf(window, QRect(control->mapTo(&window, QPoint(0, 0)), control->size()));
}

// Where a multi-line box's cursor stands before the character at `position`
// of its editor's text (a line break counts one), in the window's
// coordinates: the place an operator points at.
inline QRect CursorInWindow(VbForm& window, const VbTextBox* box, int position)
{
    auto* editor = qobject_cast<QPlainTextEdit*>(box->editWidget());
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    const QRect at = editor->cursorRect(cursor);
    return QRect(editor->viewport()->mapTo(&window, at.topLeft()), at.size());
}

// Where a focused box's selection highlight is seen in the window over
// `area` (window coordinates): the bounding rectangle of the pixels in the
// box's highlight colour; empty when none is seen.
inline QRect HighlightSeen(VbForm& window, const VbTextBox* box, const QRect& area)
{
    const QImage image = GrabOf(window, area);
    const QColor highlight = box->editWidget()->palette().color(QPalette::Active, QPalette::Highlight);
    QRect seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight)
                seen |= QRect(area.x() + x, area.y() + y, 1, 1);
    return seen;
}

inline void ExpectEveryPrintedTextSeen(VbForm& window, const QStringList& fields)
{
    // No cursor blinks in the grabs: the window itself holds the focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    for (const QString& name : fields) {
        QWidget* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        const QString text = PreviewText(control);
        ASSERT_TRUE(control->isVisible());
        ASSERT_FALSE(text.trimmed().isEmpty());
        const QImage filled = GrabOf(window, control);
        SetPreviewText(control, QString());
        EXPECT_NE(GrabOf(window, control), filled);
        SetPreviewText(control, text);
        EXPECT_EQ(GrabOf(window, control), filled);
    }
}

// What a print after the clicks and keys holds: every line `printed` lists
// (the window's text steps, taken when the window was filled) among the
// texts the device drew, and in the log row each column (column, control)
// the text its control held when filled.
inline void ExpectPrintedAsFilled(const QStringList& drawn, const QMap<QString, QStringList>& printed,
                                  const QVariantMap& logRow, const QMap<QString, QString>& filled,
                                  const QList<std::pair<const char*, const char*>>& columns)
{
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        for (const QString& line : it.value())
            EXPECT_TRUE(drawn.contains(line)) << it.key().toStdString() << ": " << line.toStdString();
    ASSERT_FALSE(logRow.isEmpty());
    for (const auto& [column, control] : columns) {
        const QString name = QString::fromUtf8(control);
        ASSERT_TRUE(filled.contains(name)) << control;
        EXPECT_EQ(logRow.value(QString::fromUtf8(column)).toString(), filled.value(name)) << column;
    }
}

// The window's print button (Img_Print) clicked as the operator clicks it:
// the one box shown is the save question (titled `boxTitle`) and the printer
// drew a whole page. Returns the texts drawn.
inline QStringList PrintThroughWindow(VbForm& window, ScriptedMsgBox& boxes, const QString& boxTitle,
                                      const ScriptedPrinterDialog& printers)
{
    boxes.clear();
    ClickWindowAt(window, CentreInWindow(window.findChild<QWidget*>(QStringLiteral("Img_Print"))));
    ExpectOnlyTheSaveQuestion(boxes, boxTitle);
    RecordingPrintDevice* device = printers.lastRecording();
    EXPECT_NE(device, nullptr);
    EXPECT_TRUE(device && device->ended());
    return DrawnTexts(device);
}

// The only row of a printed-record table (empty when there is none or more).
inline QVariantMap OnlyRow(DbConnection& db, const QString& table)
{
    const QList<QVariantMap> rows = TableRows(db, QStringLiteral("SELECT * FROM %1").arg(table));
    return rows.size() == 1 ? rows.first() : QVariantMap();
}
