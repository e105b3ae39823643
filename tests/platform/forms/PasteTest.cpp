// A paste takes the clipboard's text once and inserts exactly that text,
// whatever the clipboard's owner does meanwhile: it may answer once and go,
// give way to another owner, or there may be none. No box ends the program,
// and none inserts a text other than the one it read and measured.
#include "FormsTestUtil.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbTextBox.h"
#include "support/OwnerClipboardData.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Owner = OwnerClipboardData::Owner;

const QString kBefore = QStringLiteral("原有文字");
const QString kPasted = QStringLiteral("中国建设银行股份有限公司北京");
// What a second look would find: another owner's text, longer than the
// boxes' maximum, so that inserting it would also break the length rule.
const QString kLater = QStringLiteral("另一个程序复制的文字，比这个框允许的长度长得多得多得多得多得多得多");
constexpr int kMaxLength = 30;

struct ClipboardCase {
    const char* name;
    Owner owner;
    bool inserts; // the text read is inserted; otherwise nothing is
};

const ClipboardCase kClipboards[] = {
    {"an owner that answers once and goes", Owner::Goes, true},
    {"an owner that gives way to another after the first read", Owner::Changes, true},
    {"no owner at all", Owner::None, false},
    {"an owner holding a picture and no text", Owner::Image, false},
};

class PasteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 300);
        multi = new VbTextBox(&window, true);
        multi->setTwipsGeometry(150, 150, 4500, 900);
        multi->setMaxLength(kMaxLength);
        single = new VbTextBox(&window);
        single->setTwipsGeometry(150, 1200, 4500, 300);
        single->setMaxLength(kMaxLength);
        combo = new VbComboBox(&window);
        combo->setTwipsGeometry(150, 1650, 4500, 315);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_GE(kLater.size(), kMaxLength + 1);
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Selects the whole text of `editor` and pastes over it with Ctrl+V, the
    // clipboard's owner as `owner` says.
    static OwnerClipboardData* PasteOverAll(QWidget* editor, Owner owner, const QString& text,
                                            const QString& later)
    {
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        OwnerClipboardData* data = OwnerClipboardData::Install(owner, text, later);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        return data;
    }

    QWidget window;
    VbTextBox* multi = nullptr;
    VbTextBox* single = nullptr;
    VbComboBox* combo = nullptr;
};

} // namespace

// The multi-line box reads the text once, measures it against its maximum
// length and inserts it; with no text to read it keeps what it had.
TEST_F(PasteTest, AMultiLineBoxInsertsTheTextItReadOnce)
{
    for (const ClipboardCase& c : kClipboards) {
        SCOPED_TRACE(c.name);
        multi->setText(kBefore);
        int changes = 0;
        const QMetaObject::Connection counting = QObject::connect(multi, &VbTextBox::Change, [&] { ++changes; });
        const OwnerClipboardData* data = PasteOverAll(multi->editWidget(), c.owner, kPasted, kLater);
        QObject::disconnect(counting);
        EXPECT_EQ(multi->text(), c.inserts ? kPasted : kBefore);
        EXPECT_LE(multi->text().size(), kMaxLength);
        EXPECT_LE(data->reads(), 1);
        EXPECT_EQ(changes > 0, c.inserts);
    }
}

// A text with line breaks is read once too, and its lines kept (CR LF in
// the box's text); one longer than the maximum is refused whole.
TEST_F(PasteTest, AMultiLineBoxKeepsThePastedLinesAndRefusesATextTooLong)
{
    multi->setText(kBefore);
    PasteOverAll(multi->editWidget(), Owner::Goes, QStringLiteral("北京市第一\n建筑公司"), kLater);
    EXPECT_EQ(multi->text(), QStringLiteral("北京市第一\r\n建筑公司"));

    multi->setText(kBefore);
    const OwnerClipboardData* data = PasteOverAll(multi->editWidget(), Owner::Changes, kLater, kPasted);
    EXPECT_EQ(multi->text(), kBefore);
    EXPECT_EQ(data->reads(), 1);
}

// The single-line boxes and the editable list take a paste as Qt's line edit
// does, which reads the clipboard once: the selection gives way to the text
// read, or to nothing when there is none.
TEST_F(PasteTest, SingleLineBoxesAndListsInsertTheTextTheyReadOnce)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> set;
        std::function<QString()> text;
        QWidget* editor;
    } boxes[] = {
        {"single-line box", [this](const QString& t) { single->setText(t); }, [this] { return single->text(); },
         single->editWidget()},
        {"editable list", [this](const QString& t) { combo->setText(t); }, [this] { return combo->text(); },
         combo->lineEdit()},
    };
    for (const auto& box : boxes) {
        for (const ClipboardCase& c : kClipboards) {
            SCOPED_TRACE(std::string(box.name) + ", " + c.name);
            box.set(kBefore);
            const OwnerClipboardData* data = PasteOverAll(box.editor, c.owner, kPasted, kLater);
            EXPECT_EQ(box.text(), c.inserts ? kPasted : QString());
            EXPECT_LE(data->reads(), 1);
        }
    }
}

// A date pasted into the date picker is the date read; with none to read
// the picker keeps its date.
TEST_F(PasteTest, TheDatePickerTakesTheDateItReadOnce)
{
    auto* picker = new VbDatePicker(&window);
    picker->setTwipsGeometry(150, 2100, 1455, 375);
    picker->show();
    const QDate before(2026, 12, 14);
    for (const ClipboardCase& c : kClipboards) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(picker->setValue(before));
        const OwnerClipboardData* data =
            PasteOverAll(picker, c.owner, QStringLiteral("2027-03-15"), QStringLiteral("2025-01-02"));
        picker->interpretText();
        EXPECT_EQ(picker->value(), c.inserts ? QDate(2027, 3, 15) : before);
        EXPECT_LE(data->reads(), 1);
    }
}
