#pragma once
// The checks that a bill window shows what the paper gets, shared by the four
// form windows' tests:
// - TypeLongestEntries: the longest text of each entry box typed (or picked
//   from its list) as the operator would;
// - PrintedLinesByControl: the lines each preview control's text gives on the
//   paper, from the window's print path (its one-line and two-line text
//   steps) and the template in use;
// - ExpectPreviewShowsPrintedLines: each of those controls shows exactly
//   those lines, every one whole (InspectShownText), and a second line lies
//   above whatever it reaches over;
// - ExpectCaptionsWhole / ExpectListsWhole: every shown caption, button,
//   check box and frame caption, and every item of the window's lists, whole;
//   ExpectEveryCaptionAndListWhole: both, also with each field of the
//   position list picked and with the template panel open.
#include "bills/common/FieldPrinter.h"
#include "bills/common/TemplateEngine.h"
#include "bills/common/WrapTwoLines.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbForm.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbTextBox.h"
#include "support/Gestures.h"
#include "support/ShownText.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

// One entry box and the text typed into it; `perLine` names the column whose
// count the text fills twice (empty: a one-line field). A pasted text goes in
// as one change (the date's parts are refused key by key until complete); a
// picked one is the operator's pick from the combo's list.
struct LongestEntry {
    const char* box;
    QString text;
    const char* perLine = "";
    bool pasted = false;
    bool picked = false;
};

using TemplateNumberOf = std::function<std::optional<double>(const QString& column)>;

// The numbers of the template an engine has in use, by column.
inline TemplateNumberOf TemplateNumbers(const TemplateEngine& templates)
{
    return [&templates](const QString& column) {
        return TemplateNumber(templates.Value(column).value_or(QVariant()));
    };
}

// Each entry's text in its box, replacing what it held; a text for two lines
// fills both, full. The operator works in the active window (a pick from a
// list leaves its list's window active for a moment) and in the box that
// has the focus.
inline void TypeLongestEntries(const VbForm& window, const QList<LongestEntry>& entries,
                               const TemplateNumberOf& numberOf)
{
    for (const LongestEntry& entry : entries) {
        SCOPED_TRACE(entry.box);
        QWidget* target = window.findChild<QWidget*>(QString::fromUtf8(entry.box));
        ASSERT_NE(target, nullptr);
        if (window.isVisible()) {
            target->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(target->window()));
        }
        target->setFocus(Qt::MouseFocusReason);
        if (entry.pasted) {
            Paste(qobject_cast<VbTextBox*>(target), entry.text);
        } else if (entry.picked) {
            Pick(qobject_cast<VbComboBox*>(target), entry.text);
        } else {
            Erase(target);
            Type(target, entry.text);
        }
        // The event loop runs between the operator's entries.
        QApplication::processEvents();
        if (*entry.perLine) {
            const std::optional<double> perLine = numberOf(QString::fromUtf8(entry.perLine));
            ASSERT_TRUE(perLine.has_value());
            EXPECT_EQ(entry.text.size(), 2 * *perLine) << "two full lines";
        }
    }
}

inline QMap<QString, QStringList> PrintedLinesByControl(
    const PrintPath& path, const std::function<QString(const QString& control)>& textOf,
    const TemplateNumberOf& numberOf)
{
    QMap<QString, QStringList> printed;
    for (const PrintStep& step : path.steps) {
        if (step.kind == PrintStep::Kind::Text) {
            const QString text = textOf(step.source);
            printed.insert(step.source, text.isEmpty() ? QStringList() : QStringList{text});
        } else if (step.kind == PrintStep::Kind::TwoLines) {
            const TwoLines lines = WrapTwoLinesSplit(textOf(step.source), numberOf(step.perLineColumn));
            QStringList shown;
            for (const QString& line : {lines.line1, lines.line2})
                if (!line.isEmpty())
                    shown << line;
            printed.insert(step.source, shown);
        }
    }
    return printed;
}

inline void ExpectPreviewShowsPrintedLines(const VbForm& window, const QMap<QString, QStringList>& printed)
{
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        QWidget* control = window.findChild<QWidget*>(it.key());
        ASSERT_NE(control, nullptr) << it.key().toStdString();
        const ShownText shown = InspectShownText(control);
        EXPECT_EQ(shown.texts(), it.value()) << it.key().toStdString();
        EXPECT_EQ(shown.cutLines(), QString()) << it.key().toStdString();
        // A second line lies over the row below (which it may cover, as on
        // paper), never beneath it.
        for (qsizetype i = 1; i < shown.lines.size(); ++i)
            EXPECT_FALSE(shown.lines[i].covered) << it.key().toStdString() << ": " << shown.lines[i].text.toStdString();
    }
}

// Every shown label (but the previews named), button, check box and frame
// caption of the window shows whole, on one line.
inline void ExpectCaptionsWhole(const VbForm& window, const QStringList& previews)
{
    const QSet<QString> skipped(previews.cbegin(), previews.cend());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool caption = qobject_cast<VbLabel*>(w) || qobject_cast<VbCommandButton*>(w)
                             || qobject_cast<VbCheckBox*>(w) || qobject_cast<VbFrame*>(w);
        if (!caption || !w->isVisible() || skipped.contains(w->objectName()))
            continue;
        const ShownText shown = InspectShownText(w);
        EXPECT_LE(shown.lines.size(), 1) << w->objectName().toStdString() << ": "
                                         << shown.texts().join('|').toStdString();
        EXPECT_EQ(shown.cutLines(), QString()) << w->objectName().toStdString();
    }
}

// The captions again with each item of the position list picked: the
// position panel's captions follow the field.
inline void ExpectCaptionsWholeForEveryPosition(const VbForm& window, const QStringList& previews)
{
    auto* positions = window.findChild<VbComboBox*>(QStringLiteral("Cmb_Position"));
    ASSERT_NE(positions, nullptr);
    for (int i = 0; i < positions->listCount(); ++i) {
        SCOPED_TRACE(positions->list(i).toStdString());
        Pick(positions, positions->list(i));
        ExpectCaptionsWhole(window, previews);
    }
}

// Every item of every list of the window shows whole in the open list; the
// lists named also show each of their items whole while it is picked.
inline void ExpectListsWhole(const VbForm& window, const QStringList& pickedWhole)
{
    for (VbComboBox* combo : window.findChildren<VbComboBox*>()) {
        if (!combo->isVisible())
            continue;
        EXPECT_EQ(ItemsCutInList(combo), QStringList()) << combo->objectName().toStdString();
    }
    for (const QString& name : pickedWhole) {
        auto* combo = window.findChild<VbComboBox*>(name);
        ASSERT_NE(combo, nullptr) << name.toStdString();
        const QString kept = combo->text();
        for (int i = 0; i < combo->listCount(); ++i) {
            combo->setListIndex(i);
            EXPECT_EQ(InspectShownText(combo).cutLines(), QString()) << name.toStdString();
        }
        combo->setText(kept);
    }
}

// The captions and the lists (`pickedWhole` also closed, each item picked),
// the captions again with each field of the position list picked, and once
// more with the template panel open (`panelLists` its lists to check).
inline void ExpectEveryCaptionAndListWhole(const VbForm& window, const QStringList& previews,
                                           const QStringList& pickedWhole, const QStringList& panelLists = {})
{
    ExpectListsWhole(window, pickedWhole);
    ExpectCaptionsWhole(window, previews);
    ExpectCaptionsWholeForEveryPosition(window, previews);
    Click(window.findChild<QWidget*>(QStringLiteral("Cmd_newCheck")));
    ASSERT_TRUE(window.findChild<QWidget*>(QStringLiteral("Frame_NewCheck"))->isVisible());
    ExpectListsWhole(window, panelLists);
    ExpectCaptionsWhole(window, previews);
}
