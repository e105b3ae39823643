// The printer dialog that a form's print button shows, the real one: it is
// set to the paper and orientation the form's layout prints on, and its
// printer properties (属性) show them, on a CUPS queue that offers A4 and A3
// with A4 its own default paper. The dialog is cancelled: nothing printed.
#include "bills/cheque/ChequeKind.h"
#include "bills/cheque/ChequePrintCommand.h"
#include "bills/cheque/FrmCheck.h"
#include "bills/common/TemplateEngine.h"
#include "bills/depositslip/DepositSlipKind.h"
#include "bills/depositslip/FrmReckoning.h"
#include "platform/forms/VbComboBox.h"
#include "platform/forms/VbCommandButton.h"
#include "support/CupsTestQueue.h"
#include "support/Gestures.h"
#include "support/TempProgramDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What the dialog showed: the printer's page as the dialog got it, and the
// paper and orientation its printer properties showed.
struct ShownPage {
    QPageSize::PageSizeId printerPaper = QPageSize::Custom;
    QPageLayout::Orientation printerOrientation = QPageLayout::Portrait;
    std::optional<QPageSize::PageSizeId> propertiesPaper;
    std::optional<QPageLayout::Orientation> propertiesOrientation;
};

// The operator's pick of an item in one of the dialog's lists.
void PickInDialog(QComboBox* list, const QString& item)
{
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << "the printer list has no " << item.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex cell = view->model()->index(index, 0);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QApplication::processEvents();
    ASSERT_EQ(list->currentText(), item);
}

// Once the printer dialog is shown: picks `queue` in its printer list, opens
// the printer properties and reads them, closes them, and cancels the dialog.
// Nothing is read once `window` is gone.
void ReadTheDialogOnceShown(QWidget* window, const QString& queue, std::optional<ShownPage>& shown)
{
    QTimer::singleShot(0, window, [queue, &shown] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ShownPage page;
        const QPageLayout layout = dialog->printer()->pageLayout();
        page.printerPaper = layout.pageSize().id();
        page.printerOrientation = layout.orientation();
        shown = page;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        if (printers && properties) {
            PickInDialog(printers, queue);
            QTimer::singleShot(0, [dialog, &shown] {
                QWidget* opened = QApplication::activeModalWidget();
                if (!opened || opened == dialog)
                    return;
                if (auto* sizes = opened->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
                    shown->propertiesPaper = sizes->currentData().value<QPageSize>().id();
                auto* portrait = opened->findChild<QRadioButton*>(QStringLiteral("portrait"));
                auto* landscape = opened->findChild<QRadioButton*>(QStringLiteral("landscape"));
                if (portrait && landscape && portrait->isChecked() != landscape->isChecked())
                    shown->propertiesOrientation =
                        portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
                qobject_cast<QDialog*>(opened)->reject();
            });
            QTest::mouseClick(properties, Qt::LeftButton);
        }
        dialog->reject();
    });
}

enum class Form { Cheque, DepositSlipOne, DepositSlipTwo };

struct Case {
    const char* what;
    Form form;
    QString printerType;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
};

TEST(PrinterDialogPaper, TheDialogShowsThePaperAndOrientationTheLayoutPrintsOn)
{
    if (const QString why = CupsTestQueue::Unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    CupsTestQueue queue;
    ASSERT_TRUE(queue.made()) << queue.error().toStdString();

    const QString dotMatrixWide = QStringLiteral("针式打印机_横向靠左进纸");
    const Case cases[] = {
        {"cheque, dot-matrix wide", Form::Cheque, dotMatrixWide, QPageSize::A3, QPageLayout::Portrait},
        {"cheque, laser", Form::Cheque, QStringLiteral("激光打印机_纵向居中进纸"), QPageSize::A4, QPageLayout::Landscape},
        {"deposit slip 通用二, dot-matrix wide", Form::DepositSlipTwo, dotMatrixWide, QPageSize::A3,
         QPageLayout::Portrait},
        {"deposit slip 通用一, dot-matrix wide", Form::DepositSlipOne, dotMatrixWide, QPageSize::A4,
         QPageLayout::Portrait},
        {"deposit slip 通用一, ink-jet", Form::DepositSlipOne, QStringLiteral("喷墨打印机_纵向居中进纸"),
         QPageSize::A4, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramDir dir;
        std::unique_ptr<VbForm> window;
        TemplateEngine* templates = nullptr;
        if (c.form == Form::Cheque) {
            SeedTemplates(dir.db());
            auto cheque = std::make_unique<FrmCheck>();
            ChequePrintCommand::Attach(*cheque);
            templates = &cheque->templates();
            window = std::move(cheque);
        } else {
            SeedMotherTemplate(dir.db(), DepositSlipKind());
            auto slip = std::make_unique<FrmReckoning>();
            templates = &slip->templates();
            window = std::move(slip);
        }
        window->show();
        QApplication::processEvents();
        // The type picked in the printer-type list, or, for the type a new
        // template holds and the list does not offer, its layout written by
        // the same template action.
        auto* types = window->control<VbComboBox>(QStringLiteral("Com_Printer"));
        if (types->findText(c.printerType) >= 0)
            Pick(types, c.printerType);
        else
            ASSERT_EQ(templates->ApplyPrinterDefaults(c.printerType).status, TemplateStatus::Done);
        if (c.form == Form::DepositSlipTwo)
            Click(window->control<VbCommandButton>(QStringLiteral("Cmd_Common1")));
        ASSERT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();

        std::optional<ShownPage> shown;
        ReadTheDialogOnceShown(window.get(), queue.name(), shown);
        dir.boxes.setNextAnswer(MsgResult::Cancel);
        Click(window->control<VbCommandButton>(QStringLiteral("Img_Print")));

        EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("是否保存记录")});
        ASSERT_TRUE(shown) << "no printer dialog was shown";
        EXPECT_EQ(shown->printerPaper, c.paper);
        EXPECT_EQ(shown->printerOrientation, c.orientation);
        EXPECT_EQ(shown->propertiesPaper, c.paper);
        EXPECT_EQ(shown->propertiesOrientation, c.orientation);
    }
}

} // namespace
