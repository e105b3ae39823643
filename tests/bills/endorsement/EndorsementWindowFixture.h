#pragma once
// An endorsement window on its own temporary database (mother template
// seeded, the program's feed pictures copied in, today fixed at 5 March
// 2024, a scripted printer dialog), with the operator's gestures and the
// database read back.
#include "bills/common/TemplateEngine.h"
#include "bills/endorsement/EndorsementKind.h"
#include "bills/endorsement/FrmCheckBook.h"
#include "data/DbConnection.h"
#include "platform/forms/VbCheckBox.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "platform/forms/VbFrame.h"
#include "platform/forms/VbImage.h"
#include "platform/forms/VbLabel.h"
#include "platform/forms/VbPictureBox.h"
#include "platform/forms/VbTextBox.h"
#include "platform/print/PrinterDialog.h"
#include "platform/services/Clock.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"
#include "support/TemplateRows.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace endorsement_test {

inline const QString kMother = QStringLiteral("中国建设银行*现金支票");
inline const QString kBoxTitle = QStringLiteral("澄川支票打印");

class EndorsementWindowTest : public ::testing::Test {
protected:
    EndorsementWindowTest()
    {
        Clock::SetFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        SeedMotherTemplate(dir.db(), EndorsementKind());
        dir.copyProgramImages();
    }
    ~EndorsementWindowTest() override { Clock::SetFixed(QDateTime()); }

    // Opens the window (its start-up runs) and shows it.
    FrmCheckBook& open()
    {
        window = std::make_unique<FrmCheckBook>();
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

    // One column of the template with this key (NULL as an invalid value).
    QVariant stored(const QString& key, const QString& column)
    {
        const auto rows = dir.db().query(
            QStringLiteral("SELECT \"%1\" FROM CheckBook WHERE 开户银行和支票类型 = ?").arg(column), {key});
        return rows.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rows.first().value(0);
    }
    void markNoneCurrent() { dir.db().execute("UPDATE CheckBook SET 状态 = '0'"); }
    void setCurrentValue(const QString& column, const QVariant& value)
    {
        dir.db().execute(QStringLiteral("UPDATE CheckBook SET \"%1\" = ? WHERE 状态 = '1'").arg(column), {value});
    }

    // The feed picture the program would load for a suffix, and the one shown.
    QImage feedPicture(const char* suffix)
    {
        return QImage(QDir(dir.path()).filePath(QStringLiteral("images/Backbookprint_%1.jpg").arg(suffix)))
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage shownFeedPicture()
    {
        return window->control<VbImage>("Img_Format")->picture().toImage().convertToFormat(QImage::Format_RGB32);
    }

    const TemplateTable templateTable{"CheckBook", "开户银行和支票类型", "", ""};
    // Keys of the rows marked "1", and every key, in stored order.
    QStringList currentKeys() { return TemplateKeys(dir.db(), templateTable, true); }
    QStringList allKeys() { return TemplateKeys(dir.db(), templateTable, false); }
    // Adds a template row with the mother template's layout.
    void addTemplate(const QString& key, const QString& state, const QString& printerType = {})
    {
        CopyTemplate(dir.db(), templateTable, kMother, key, state, printerType);
    }

    TempProgramDir dir;
    // The printer dialog answers OK with a 600 dpi recording device unless told otherwise.
    ScriptedPrinterDialog printers;
    std::unique_ptr<FrmCheckBook> window;

private:
    };

} // namespace endorsement_test
