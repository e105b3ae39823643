#pragma once
// The file list of a real file dialog (Qt's own, as the program shows it)
// as the operator sees it once the dialog has read its folder.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <QTreeView>

// One row of the file list as shown: name → the texts of its columns; the
// column titles under "<header>".
using ShownRows = QMap<QString, QStringList>;

// The rows the dialog's detail view shows once it has read its folder: at
// least `rows` of them, each with its type and date. The file list is read
// on a worker thread and handed to the dialog's thread in batches, the
// files the name filter hides in the same batches as the others: once every
// row shown has its type, the folder's files have all been looked at.
inline ShownRows ShownFileList(QFileDialog* dialog, int rows)
{
    ShownRows shown;
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return shown;
    const auto read = [&] {
        shown.clear();
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            QStringList texts;
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
                texts << model->index(r, c, view->rootIndex()).data().toString();
            shown.insert(texts.value(0), texts);
        }
        if (shown.size() < rows)
            return false;
        for (const QStringList& texts : std::as_const(shown))
            if (texts.value(2).isEmpty() || texts.value(3).isEmpty())
                return false;
        return true;
    };
    (void)QTest::qWaitFor(read, 20000); // a list not ready by then fails the test's own checks
    shown.insert(QStringLiteral("<header>"), {});
    for (int c = 0; c < view->model()->columnCount(); ++c)
        shown[QStringLiteral("<header>")] << view->model()->headerData(c, Qt::Horizontal).toString();
    return shown;
}
