// The program's own file dialogs (backup and restore) as the operator sees
// them: their file list speaks Chinese on a desktop of another language (type
// names, sizes and dates), and a file picked in the list is the one chosen.
#include "platform/services/QtTranslation.h"
#include "support/CalendarNames.h"
#include "support/FileDialogList.h"
#include "tools/DatabaseFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RealFileDialog, BackupAndRestoreListFilesWithChineseTypesSizesAndDates)
{
    // The system locale must not be Chinese; otherwise the check below that the listed date
    // differs from the system's own format would prove nothing.
    ASSERT_FALSE(SystemIsChinese()) << "meant for a desktop that is not Chinese (ctest sets LC_ALL=C.UTF-8)";
    ASSERT_TRUE(InstallQtTranslation()) << "qtbase_zh_CN.qm is missing: run scripts/install-deps.sh"; // as main() does
    // Restored's destructor runs on every way out of the test, including an ASSERT that returns
    // early, so the installed translation and the remembered dialog name never reach later tests.
    struct Restored {
        ~Restored()
        {
            RemoveQtTranslation();
            // The loop below sets the name to a file in a temporary folder that is removed at the
            // end, so it is cleared here.
            DatabaseFileDialog::SetFileName(QString());
        }
    } restored;

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("备份")));
    QFile file(dir.filePath(QStringLiteral("ri2006.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 427 bytes is below a kilobyte, so the list shows the size in bytes and the check can expect
    // exactly "427 字节".
    ASSERT_EQ(file.write(QByteArray(427, 'x')), 427);
    file.close();
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Both times are read after the file is closed and before any dialog opens, so they match what
    // the list shows.
    const QDateTime folderTime = QFileInfo(dir.filePath(QStringLiteral("备份"))).lastModified();
    const QDateTime fileTime = QFileInfo(file.fileName()).lastModified();

    const struct {
        const char* name;
        std::function<QString()> show;
    } dialogs[] = {
        {"backup", [] { return DatabaseFileDialog::ShowSave(nullptr); }},
        {"restore", [] { return DatabaseFileDialog::ShowOpen(nullptr); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        // Each show starts from the database file, so the dialog lists the temporary folder with
        // both the subfolder and the file in it.
        DatabaseFileDialog::SetFileName(file.fileName());
        ShownRows shown;
        // A zero-delay timer fires inside the modal dialog's own event loop. If no dialog is
        // active by then, shown stays empty and the ASSERTs below fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = ShownFileList(dialog, 2);
            // Rejecting ends the dialog, so the show call returns an empty name.
            dialog->reject();
        });
        EXPECT_EQ(d.show(), QString()) << "the dialog was cancelled";

        EXPECT_EQ(shown.value(QStringLiteral("<header>")),
                  (QStringList{QStringLiteral("名称"), QStringLiteral("体积"), QStringLiteral("类型"), QStringLiteral("修改日期")}));
        const QStringList folder = shown.value(QStringLiteral("备份"));
        ASSERT_EQ(folder.size(), 4) << "the folder is not listed";
        // A folder shows no size.
        EXPECT_EQ(folder[1], QString());
        EXPECT_EQ(folder[2], QStringLiteral("文件夹"));
        EXPECT_EQ(folder[3], chinese.toString(folderTime, QLocale::ShortFormat));
        // This guards against the Chinese format being merely the same as the system's.
        EXPECT_NE(folder[3], QLocale::system().toString(folderTime, QLocale::ShortFormat));
        const QStringList database = shown.value(QStringLiteral("ri2006.mdb"));
        ASSERT_EQ(database.size(), 4) << "the database file is not listed";
        EXPECT_EQ(database[1], QStringLiteral("427 字节"));
        EXPECT_EQ(database[2], QStringLiteral("JET 数据库")); // the type its name gives it
        EXPECT_EQ(database[3], chinese.toString(fileTime, QLocale::ShortFormat));
    }
}

// The list shows the files through the program's own file list: a
// double-click on a row chooses the file of that row.
TEST(RealFileDialog, ADoubleClickInTheListChoosesThatFile)
{
    struct Restored {
        ~Restored() { DatabaseFileDialog::SetFileName(QString()); }
    } restored;
    QTemporaryDir dir;
    for (const char* name : {"a.mdb", "b.mdb", "c.mdb"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing creates each file empty, and the file closes when the loop's scope
        // ends.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DatabaseFileDialog::SetFileName(dir.filePath(QStringLiteral("a.mdb")));
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // If the list is not ready, the dialog is rejected so ShowOpen returns and the expectation
        // fails instead of the test hanging.
        if (!view || !ShownFileList(dialog, 3).contains(QStringLiteral("b.mdb"))) {
            dialog->reject();
            return;
        }
        const QAbstractItemModel* model = view->model();
        // Rows are searched under the view's root index, which is the folder being shown.
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex row = model->index(r, 0, view->rootIndex());
            if (row.data().toString() == QLatin1String("b.mdb")) {
                const QPoint at = view->visualRect(row).center();
                // The single click selects the row first; the double-click then chooses that row's
                // file and closes the dialog.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                break;
            }
        }
        // If the double-click closed nothing, rejecting ends the dialog, and the empty result
        // fails the expectation below.
        if (dialog->isVisible())
            dialog->reject();
    });
    EXPECT_EQ(DatabaseFileDialog::ShowOpen(nullptr), dir.filePath(QStringLiteral("b.mdb")));
}

} // namespace
