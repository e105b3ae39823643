// The real export: an .xlsx file in a private folder, read back with
// openpyxl, and the viewer chosen to show it (scripted: no program starts).
#include "QueryWindowFixture.h"

#include "platform/services/SpreadsheetViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace query_test {
namespace {

// Points the system temporary folder (TMPDIR) at a folder of the test.
class TempFolderForExports {
public:
    // Both values are read before TMPDIR is replaced, so the destructor can put back the earlier
    // value, or unset the variable when there was none.
    TempFolderForExports() : previous_(qgetenv("TMPDIR")), hadPrevious_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        // From here on the system temporary folder, and the export folder inside it, lie within
        // base_, which QTemporaryDir removes when the fixture goes.
        qputenv("TMPDIR", QFile::encodeName(base_.path()));
    }
    // TMPDIR is restored in this body, which runs before the member base_ and its folder are
    // destroyed.
    ~TempFolderForExports()
    {
        if (hadPrevious_)
            qputenv("TMPDIR", previous_);
        else
            qunsetenv("TMPDIR");
    }
    QString base() const { return base_.path(); }
    // The folder where the tests expect the exports: billprint- followed by the effective user id,
    // directly inside base(). User 1000 gets billprint-1000.
    QString exports() const { return QDir(base_.path()).filePath(QStringLiteral("billprint-%1").arg(geteuid())); }

private:
    QTemporaryDir base_;
    QByteArray previous_;
    bool hadPrevious_;
};

// The permission bits of a path as a number to compare with octal literals such as 0700, or -1
// when stat fails, for instance because nothing exists at the path.
int Mode(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

// One cell as openpyxl reports it: a 1-based row and column, the data type letter, and the text.
// The defaulted == lets whole lists be compared with EXPECT_EQ, and PrintTo makes gtest show a
// mismatch as (row,col,type,"text").
struct Cell {
    int row;
    int col;
    QString type;
    QString text;
    bool operator==(const Cell&) const = default;
};
void PrintTo(const Cell& c, std::ostream* out)
{
    *out << "(" << c.row << "," << c.col << "," << c.type.toStdString() << ",\"" << c.text.toStdString() << "\")";
}

// Reads a workbook with openpyxl: its sheet names and every cell holding a
// value. openpyxl leaves the format's _xHHHH_ escapes in the text; they are
// decoded here as a spreadsheet program decodes them.
struct ReadBack {
    QStringList sheets;
    QList<Cell> cells;
};
ReadBack ReadWorkbook(const QString& file)
{
    // Only the first sheet is read, and cells whose value is None are skipped. Strings are decoded
    // once and any other value becomes its Python repr, so an amount stored as a number would
    // arrive with type n instead of s.
    static const char* const script = R"(
import json, re, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb[wb.sheetnames[0]]
decode = lambda v: re.sub(r'_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), v)
cells = [[c.row, c.column, c.data_type, decode(c.value) if isinstance(c.value, str) else repr(c.value)]
         for row in ws.iter_rows() for c in row if c.value is not None]
print(json.dumps({"sheets": wb.sheetnames, "cells": cells}))
)";
    QProcess python;
    // The script and the workbook path are separate arguments of the process, so no shell parses
    // the path.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), file});
    ReadBack out;
    // A run longer than 60 s or a non-zero exit is recorded as a test failure and yields empty
    // lists, so the caller's comparisons fail as well.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl could not read the file: " << python.readAllStandardError().toStdString();
        return out;
    }
    const QJsonObject result = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue& sheet : result.value("sheets").toArray())
        out.sheets << sheet.toString();
    for (const QJsonValue& v : result.value("cells").toArray()) {
        const QJsonArray c = v.toArray();
        // Each cell arrives as [row, column, type, text] in that order.
        out.cells.append({c[0].toInt(), c[1].toInt(), c[2].toString(), c[3].toString()});
    }
    return out;
}

class XlsxExport : public QueryWindowTest {
protected:
    XlsxExport()
    {
        // Two cheques of their own bank, with texts a spreadsheet could take
        // for something else.
        const TableColumns& cheques = PrintedRecordTables()[0];
        // Record 21 gets an amount of 12.5 and record 22 a Null amount. The UPDATE then gives
        // record 21 a formula-like text, a text with CR LF, a text shaped like an escape, and an
        // empty string.
        InsertRecord(dir.db(), cheques, {21, "导出银行", "20240305", "admin", "77", 12.5});
        InsertRecord(dir.db(), cheques, {22, "导出银行", "20240305", "admin", "78", QVariant()});
        dir.db().execute("UPDATE checkinfo SET 附加信息 = '=1+1', 备注 = ?, 用途 = '_x000D_字面', 存根收款人 = '' "
                         "WHERE 序号 = 21",
                         {QStringLiteral("第一行\r\n第二行")});
        // With both programs installed, the first test expects soffice to be the one started.
        viewer.installed << QStringLiteral("soffice") << QStringLiteral("xdg-open");
    }
    void queryExportBank()
    {
        tick("Chk_Bank");
        retype(combo("Cmb_Bank"), QStringLiteral("导出银行"));
        query();
        // The query's own message boxes are cleared, so later checks see only what the export
        // shows.
        dir.boxes.clear();
    }
    QStringList exportedFiles() const
    {
        // Only .xlsx files, sorted by name, so the expected lists can be written in that order.
        return QDir(tmp.exports()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }

    TempFolderForExports tmp;
    ScriptedViewer viewer;
};

TEST_F(XlsxExport, TheFileHoldsEveryShownTextAsAStringAndIsPrivate)
{
    open();
    queryExportBank();
    ASSERT_EQ(records(), QStringLiteral("2"));
    exportResult();
    EXPECT_TRUE(dir.boxes.shown().isEmpty()) << dir.boxes.texts().join('|').toStdString();

    // The name carries the fixture clock's time and the counter 1 of the first export in that
    // second.
    const QString file = QDir(tmp.exports()).filePath(QStringLiteral("查询统计-20240305-093000-1.xlsx"));
    ASSERT_EQ(viewer.started, (QList<QStringList>{{"soffice", "-n", file}}));
    // The export folder must be owner-only (0700), and the file readable and writable by its owner
    // alone (0600).
    EXPECT_EQ(Mode(tmp.exports()), 0700);
    EXPECT_EQ(Mode(file), 0600);

    QList<Cell> expected;
    // The header row is the first 12 labels of the first typed layout, each a string cell in row
    // 1.
    const QStringList labels = TypedLayouts()[0].header.mid(0, 12);
    for (int c = 0; c < 12; ++c)
        expected.append({1, c + 1, "s", labels[c]});
    // Body rows start at row 2. An empty shown text writes no cell, so it is left out of the
    // expected list.
    const QList<QStringList> rows = body();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 12; ++c) {
            if (!rows[r][c].isEmpty())
                expected.append({r + 2, c + 1, "s", rows[r][c]});
        }
    }
    const ReadBack book = ReadWorkbook(file);
    EXPECT_EQ(book.sheets, QStringList{QStringLiteral("sheet1")});
    EXPECT_EQ(book.cells, expected);
    // The texts that matter, seen where they lie.
    EXPECT_TRUE(expected.contains(Cell{2, 5, "s", "=1+1"}));
    EXPECT_TRUE(expected.contains(Cell{2, 11, "s", QStringLiteral("第一行\r\n第二行")}));
    EXPECT_TRUE(expected.contains(Cell{2, 10, "s", QStringLiteral("_x000D_字面")}));
    EXPECT_TRUE(expected.contains(Cell{2, 9, "s", "12.5"}));
    for (const Cell& cell : book.cells)
        EXPECT_FALSE(cell.text.isEmpty()) << "no empty cell is written";
    // Record 22's amount column (row 3, column 9) must have no cell at all.
    EXPECT_FALSE(std::any_of(book.cells.begin(), book.cells.end(), [](const Cell& c) { return c.row == 3 && c.col == 9; }))
        << "a Null amount leaves its cell empty";
}

TEST_F(XlsxExport, EachExportIsAFileOfItsOwnAndOldOnesGo)
{
    QDir().mkpath(tmp.exports());
    const auto makeOld = [&](const QString& name, int hoursAgo) {
        QFile file(QDir(tmp.exports()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The backdated files show that the clean-up goes by age and by name: the 49-hour-old
        // export is gone, the 20-hour-old export stays, and the 72-hour-old file with another name
        // stays.
        file.setFileTime(Clock::Now().addSecs(-3600 * hoursAgo), QFileDevice::FileModificationTime);
    };
    makeOld(QStringLiteral("查询统计-20240303-080000-1.xlsx"), 49);
    makeOld(QStringLiteral("查询统计-20240304-120000-1.xlsx"), 20);
    makeOld(QStringLiteral("别的文件.xlsx"), 72);

    open();
    queryExportBank();
    exportResult();
    exportResult();
    // Two exports in the same second get the suffixes -1 and -2 and appear next to the files that
    // survived.
    EXPECT_EQ(exportedFiles(), (QStringList{"别的文件.xlsx", "查询统计-20240304-120000-1.xlsx",
                                            "查询统计-20240305-093000-1.xlsx", "查询统计-20240305-093000-2.xlsx"}));
    ASSERT_EQ(viewer.started.size(), 2);
    EXPECT_NE(viewer.started[0], viewer.started[1]);
}

TEST_F(XlsxExport, TheDesktopDefaultThenTheMessageWhenNoSpreadsheetProgramIsThere)
{
    open();
    queryExportBank();
    // With only xdg-open installed and registered as the default for the xlsx MIME type, it is
    // started with the file alone and no message appears.
    viewer.installed = QStringList{QStringLiteral("xdg-open")};
    viewer.defaultFor << QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    exportResult();
    const QString first = QDir(tmp.exports()).filePath(QStringLiteral("查询统计-20240305-093000-1.xlsx"));
    EXPECT_EQ(viewer.started, (QList<QStringList>{{"xdg-open", first}}));
    EXPECT_TRUE(dir.boxes.shown().isEmpty());

    // Without a default nothing is started. The message names the saved path under kTitle, and the
    // file is still a readable workbook.
    viewer.defaultFor.clear();
    viewer.started.clear();
    exportResult();
    const QString second = QDir(tmp.exports()).filePath(QStringLiteral("查询统计-20240305-093000-2.xlsx"));
    EXPECT_TRUE(viewer.started.isEmpty());
    EXPECT_EQ(dir.boxes.texts(), QStringList{QStringLiteral("没有找到电子表格程序，导出文件已保存为：") + second});
    EXPECT_EQ(dir.boxes.shown().value(0).title, kTitle);
    EXPECT_EQ(ReadWorkbook(second).sheets, QStringList{QStringLiteral("sheet1")}) << "the file stays for the operator";
}

TEST_F(XlsxExport, AWriteFailureLeavesNoFileAndStartsNothing)
{
    // 32768 characters is one more than the 32767 a cell of the format can hold; the failure
    // message is expected to name that limit.
    dir.db().execute("UPDATE checkinfo SET 备注 = ? WHERE 序号 = 22", {QString(32768, QLatin1Char('x'))});
    open();
    queryExportBank();
    exportResult();
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_TRUE(dir.boxes.texts()[0].startsWith(QStringLiteral("导出失败："))) << dir.boxes.texts()[0].toStdString();
    EXPECT_TRUE(dir.boxes.texts()[0].contains(QStringLiteral("32767")));
    EXPECT_EQ(dir.boxes.shown()[0].title, kTitle);
    EXPECT_TRUE(exportedFiles().isEmpty());
    // Neither the .xlsx file nor any hidden partial file may remain, and no viewer is started.
    EXPECT_TRUE(QDir(tmp.exports()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no temporary file either";
    EXPECT_TRUE(viewer.started.isEmpty());
}

TEST_F(XlsxExport, AnExportFolderThatIsNoPrivateFolderIsRefused)
{
    // A regular file at the export folder's path makes the export fail with the failure message.
    QFile blocker(tmp.exports());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
    blocker.close();
    open();
    queryExportBank();
    exportResult();
    ASSERT_EQ(dir.boxes.shown().size(), 1);
    EXPECT_TRUE(dir.boxes.texts()[0].startsWith(QStringLiteral("导出失败："))) << dir.boxes.texts()[0].toStdString();
    EXPECT_TRUE(viewer.started.isEmpty());

    blocker.remove();
    ASSERT_TRUE(QDir().mkpath(tmp.exports()));
    // A real folder with owner rwx and others r-x (0705) is accepted: the export succeeds and sets
    // the folder back to 0700.
    QFile::setPermissions(tmp.exports(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                             | QFile::ExeOther);
    dir.boxes.clear();
    exportResult();
    EXPECT_TRUE(dir.boxes.shown().isEmpty());
    EXPECT_EQ(Mode(tmp.exports()), 0700) << "made private again";
}

} // namespace
} // namespace query_test
