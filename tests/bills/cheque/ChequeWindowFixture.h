#pragma once
// A cheque window on its own temporary database (mother template seeded, the
// program's feed pictures copied in, today fixed at 5 March 2024), with the
// operator's gestures: typing, picking from a list, clicking a button.
#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/FrmCheck.h"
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

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace cheque_test {

inline const QString kMother = QStringLiteral("中国建设银行*现金支票");
inline const QString kBoxTitle = QStringLiteral("澄川支票打印");

class ChequeWindowTest : public ::testing::Test {
protected:
    ChequeWindowTest()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        SeedTemplates(dir.db());
        dir.copyProgramImages();
    }
    ~ChequeWindowTest() override { Clock::SetFixed(QDateTime()); }

    // Opens the window (its start-up runs) and shows it.
    FrmCheck& open()
    {
        window = std::make_unique<FrmCheck>();
        window->show();
        QApplication::processEvents();
        return *window;
    }

    VbTextBox* box(const char* name) { return window->control<VbTextBox>(name); }
    VbComboBox* combo(const char* name) { return window->control<VbComboBox>(name); }
    VbLabel* label(const char* name) { return window->control<VbLabel>(name); }
    VbCommandButton* button(const char* name) { return window->control<VbCommandButton>(name); }
    VbCheckBox* check(const char* name) { return window->control<VbCheckBox>(name); }
    QStringList listOf(VbComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->listCount(); ++i)
            items << c->list(i);
        return items;
    }

    // One column of the template with this key, as text.
    QString stored(const QString& key, const QString& column)
    {
        const auto rows = dir.db().query(
            QStringLiteral("SELECT \"%1\" FROM checkformat WHERE 开户银行和支票类型 = ?").arg(column), {key});
        return rows.isEmpty() ? QStringLiteral("<no row>") : rows.first().value(0).toString();
    }
    void markNoneCurrent() { dir.db().execute("UPDATE checkformat SET 状态 = '0'"); }

    // The feed picture the program would load for a suffix.
    QImage feedPicture(const char* suffix)
    {
        return QImage(QDir(dir.path()).filePath(QStringLiteral("images/Checkprint_%1.jpg").arg(suffix)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage shownFeedPicture()
    {
        return window->control<VbImage>("Img_Format")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    }

    const TemplateTable templateTable{"checkformat", "开户银行和支票类型", "支票起始编号", "已用张数"};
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
    std::unique_ptr<FrmCheck> window;
};

} // namespace cheque_test
