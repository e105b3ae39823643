#pragma once
// A deposit-slip window on its own temporary database (the mother template
// "中国建设银行" seeded, the program's feed pictures copied in, today fixed at
// 5 March 2024), with the operator's gestures: typing, picking from a list,
// clicking a button.
#include "bills/common/PostInput.h"
#include "bills/common/TemplateEngine.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/FrmReckoning.h"
#include "data/DbConnection.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/services/Clock.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"
#include "support/TemplateRows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace slip_test {

inline const QString kMother = QStringLiteral("中国建设银行");
inline const QString kBoxTitle = QStringLiteral("澄川票据打印");
inline const QString kCrLf = QStringLiteral("\r\n");

class SlipWindowTest : public ::testing::Test {
public: // the gestures and look-ups are used from lambdas of the tests too
    SlipWindowTest()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        SeedMotherTemplate(dir.db(), DepositSlipKind());
        CopyPictures();
    }
    ~SlipWindowTest() override { Clock::SetFixed(QDateTime()); }

    // Opens the window (its start-up runs) and shows it.
    FrmReckoning& open()
    {
        window = std::make_unique<FrmReckoning>();
        window->show();
        QApplication::processEvents();
        return *window;
    }

    VbTextBox* box(const char* name) { return window->control<VbTextBox>(name); }
    VbComboBox* combo(const char* name) { return window->control<VbComboBox>(name); }
    VbLabel* label(const char* name) { return window->control<VbLabel>(name); }
    VbCommandButton* button(const char* name) { return window->control<VbCommandButton>(name); }
    VbCheckBox* check(const char* name) { return window->control<VbCheckBox>(name); }
    QWidget* widget(const QString& name) { return window->findChild<QWidget*>(name); }
    QStringList listOf(VbComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->listCount(); ++i)
            items << c->list(i);
        return items;
    }

    // One column of the template with this key, as stored.
    QVariant storedValue(const QString& key, const QString& column)
    {
        const auto rows =
            dir.db().query(QStringLiteral("SELECT \"%1\" FROM Reckoning WHERE 开户银行 = ?").arg(column), {key});
        return rows.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rows.first().value(0);
    }
    QString stored(const QString& key, const QString& column) { return storedValue(key, column).toString(); }
    // One column of the template in use.
    QVariant current(const QString& column)
    {
        const auto rows = dir.db().query(QStringLiteral("SELECT \"%1\" FROM Reckoning WHERE 状态 = '1'").arg(column));
        return rows.isEmpty() ? QVariant() : rows.first().value(0);
    }
    void setCurrent(const QString& column, const QVariant& value)
    {
        dir.db().execute(QStringLiteral("UPDATE Reckoning SET \"%1\" = ? WHERE 状态 = '1'").arg(column), {value});
    }
    void markNoneCurrent() { dir.db().execute("UPDATE Reckoning SET 状态 = '0'"); }
    void addPayee(const QString& name, const QString& account, const QString& bank)
    {
        dir.db().execute("INSERT INTO payee (收款人全称, 收款人帐号, 收款人开户银行) VALUES (?, ?, ?)",
                         {name, account, bank});
    }

    // The feed picture the program would load for a suffix.
    QImage feedPicture(const QString& suffix)
    {
        return QImage(QDir(dir.path()).filePath(QStringLiteral("images/Reckoningprint_%1.jpg").arg(suffix)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage shownFeedPicture()
    {
        return window->control<VbImage>("Img_Format")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    }

    const TemplateTable templateTable{"Reckoning", "开户银行", "起始编号", "已用张数"};
    // Keys of the rows marked "1", and every key, in stored order.
    QStringList currentKeys() { return TemplateKeys(dir.db(), templateTable, true); }
    QStringList allKeys() { return TemplateKeys(dir.db(), templateTable, false); }
    // Adds a template row copied from the mother template.
    void addTemplate(const QString& key, const QString& state, const QString& printerType = {},
                     const QString& start = QStringLiteral("00000000"), const QString& used = QStringLiteral("0"))
    {
        CopyTemplate(dir.db(), templateTable, kMother, key, state, printerType, start, used);
    }

    TempProgramDir dir;
    std::unique_ptr<FrmReckoning> window;

private:
    void CopyPictures()
    {
        const QDir from(QStringLiteral(BP_SOURCE_DIR "/assets/images"));
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        for (const QString& name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), QDir(dir.path()).filePath(QStringLiteral("images/") + name));
    }
};

} // namespace slip_test
