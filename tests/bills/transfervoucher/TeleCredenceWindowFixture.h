/*
 * Gives each voucher test a fresh program directory whose database holds the seeded templates and
 * the feed pictures, with a fixed clock, then lets the test open the window and reach its controls
 * by name. The constructor body can use dir.db() because dir, a member, is built before that body
 * runs. Control lookups, listOf and the picture helpers go through window, which stays empty until
 * open() is called. The database helpers work before or after open().
 */
#pragma once
// A transfer-voucher window on its own temporary database (mother template
// seeded, the program's feed pictures copied in, today fixed at 5 March
// 2008), with the operator's gestures: typing, picking from a list, clicking.
#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "bills/transfervoucher/FrmTeleCredence.h"
#include "bills/transfervoucher/TeleCredenceKind.h"
#include "data/DbConnection.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbDatePicker.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/forms/VbUpDown.h"
#include "platform/services/Clock.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"
#include "support/TemplateRows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace voucher_test {

// Key of the seeded template that addTemplate copies each new row from.
inline const QString kMother = QStringLiteral("中国建设银行");
inline const QString kBoxTitle = QStringLiteral("澄川票据打印");
inline const QString kNoCurrent = QStringLiteral("上次没有使用过支票");

class VoucherWindowTest : public ::testing::Test {
protected:
    VoucherWindowTest()
    {
        Clock::SetFixed(QDateTime(QDate(2008, 3, 5), QTime(9, 30)));
        SeedTeleCredenceTemplates(dir.db());
        CopyPictures();
    }
    // Resets the clock with a null QDateTime, undoing the fixed time set in the constructor.
    ~VoucherWindowTest() override { Clock::SetFixed(QDateTime()); }

    // Opens the window (its start-up runs) and shows it.
    FrmTeleCredence& open()
    {
        // Replacing window destroys any window an earlier open() made; processEvents lets the show
        // and start-up settle before the test acts.
        window = std::make_unique<FrmTeleCredence>();
        window->show();
        QApplication::processEvents();
        return *window;
    }

    VbTextBox* box(const char* name) { return window->control<VbTextBox>(name); }
    VbComboBox* combo(const char* name) { return window->control<VbComboBox>(name); }
    VbLabel* label(const char* name) { return window->control<VbLabel>(name); }
    VbCommandButton* button(const char* name) { return window->control<VbCommandButton>(name); }
    VbCheckBox* check(const char* name) { return window->control<VbCheckBox>(name); }
    VbUpDown* spinner(const char* name) { return window->control<VbUpDown>(name); }
    VbDatePicker* picker() { return window->control<VbDatePicker>("DTPicker1"); }
    // Reads items by index from 0 to listCount()-1, so an empty list gives an empty QStringList.
    QStringList listOf(VbComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->listCount(); ++i)
            items << c->list(i);
        return items;
    }

    // One column of the template with this key (the first such row), as text.
    QString stored(const QString& key, const QString& column)
    {
        // The column name is spliced into the SQL inside double quotes while the key is bound as a
        // parameter; ORDER BY rowid makes the first row the earliest inserted.
        const auto rows = dir.db().query(
            QStringLiteral("SELECT \"%1\" FROM TelCredence WHERE 开户银行 = ? ORDER BY rowid").arg(column), {key});
        // A missing row gives the marker <no row> rather than an empty string, so a test can tell
        // absence from an empty value.
        return rows.isEmpty() ? QStringLiteral("<no row>") : rows.first().value(0).toString();
    }
    // The marker, like any non-numeric text, converts to 0.
    double storedNumber(const QString& key, const QString& column) { return stored(key, column).toDouble(); }
    void markNoneCurrent() { dir.db().execute("UPDATE TelCredence SET 状态 = '0'"); }
    void addPayee(const QString& name, const QString& account, const QString& bank)
    {
        dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)",
                         {name, account, bank});
    }

    // The feed picture the program would load for a suffix.
    QImage feedPicture(const char* suffix)
    {
        // Both pictures are converted to RGB32 so the file and the shown picture can be compared
        // pixel for pixel.
        return QImage(QDir(dir.path()).filePath(QStringLiteral("images/Telprint_%1.jpg").arg(suffix)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage shownFeedPicture()
    {
        return window->control<VbImage>("Img_Format")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    }

    const TemplateTable templateTable{"TelCredence", "开户银行", "起始编号", "已用张数"};
    // Keys of the rows marked "1", and every key, in stored order.
    QStringList currentKeys() { return TemplateKeys(dir.db(), templateTable, true); }
    QStringList allKeys() { return TemplateKeys(dir.db(), templateTable, false); }
    // Adds a template row copied from the mother template.
    void addTemplate(const QString& key, const QString& state, const QString& printerType = {},
                     const QString& start = QStringLiteral("00000000"), const QString& used = QStringLiteral("0"))
    {
        // With the defaults a new row starts at 00000000 with 0 used and an empty printer type.
        CopyTemplate(dir.db(), templateTable, kMother, key, state, printerType, start, used);
    }

    TempProgramDir dir;
    std::unique_ptr<FrmTeleCredence> window;

private:
    void CopyPictures()
    {
        const QDir from(QStringLiteral(BP_SOURCE_DIR "/assets/images"));
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        // Copies plain files only, not subfolders, into images/ under the temporary directory,
        // where feedPicture looks for Telprint_<suffix>.jpg.
        for (const QString& name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), QDir(dir.path()).filePath(QStringLiteral("images/") + name));
    }
};

} // namespace voucher_test
