#pragma once
// The benchmarks' large files: printed cheques in an encrypted database (six
// years of dates in no order, as bills are printed with the dates written on
// them; amounts with cents, Chinese names), built once beside the benchmarks
// and kept for later runs. 1,000,000 unless a benchmark asks for another
// count; each count has a file of its own.
#include "data/DbConnection.h"
#include "data/Schema.h"
#include "support/TempProgramDir.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <random>

namespace MillionCheques {

constexpr int kRows = 1000000; // the rows of the file the benchmarks share
const QDate kFirstDay(2019, 1, 1);
const QDate kLastDay(2024, 12, 31);
constexpr int kFirstNumber = 10000000; // 号码 of the first row; each next row one more

// The benchmarks' own program folder: <bench>/query_bench.folder/lib/ri2006.mdb
// for kRows cheques, <bench>/cheques_<rows>.folder for another count.
inline QString ProgramFolder(int rows = kRows)
{
    const QString name = rows == kRows ? QStringLiteral("query_bench.folder") : QStringLiteral("cheques_%1.folder").arg(rows);
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}
inline QString FilePath(int rows = kRows) { return ProgramFolder(rows) + QStringLiteral("/lib/ri2006.mdb"); }

inline void Fill(DbConnection& db, int rows = kRows)
{
    const char* banks[] = {"中国建设银行", "中国工商银行", "中国农业银行", "中国银行", "交通银行", "招商银行",
                           "兴业银行", "中信银行"};
    const char* payees[][2] = {
        {"北京华联建筑工程有限公司", "华联建筑"}, {"上海东方机电设备有限公司", "东方机电"},
        {"广州市明达贸易有限公司", "明达贸易"},   {"杭州西湖印刷厂", "西湖印刷"},
        {"天津港顺物流有限公司", "港顺物流"},     {"成都锦程办公用品商行", "锦程办公"},
        {"深圳市宏图电子科技有限公司", "宏图电子"}, {"武汉长江建材批发部", "长江建材"},
        {"南京金陵酒店管理有限公司", "金陵酒店"}, {"西安秦川机械厂", "秦川机械"},
    };
    const char* purposes[] = {"货款", "工程款", "运费", "办公费", "材料款", "服务费", "工资", "差旅费"};
    const char* operators[] = {"admin", "zhangkj", "li", "wangfang", "chenjing", "liuyang"};
    const char* accounts[] = {"1100 1020 3040 5060", "0200 0045 0900 1234 567", "6227 0012 3456 7890"};
    const int days = int(kFirstDay.daysTo(kLastDay)) + 1;

    for (const char* index : {"checkinfo_date", "checkinfo_bank_date", "checkinfo_operator_date", "checkinfo_number"})
        db.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(index)));
    std::mt19937 random(20240305);
    DbTransaction transaction(db);
    sqlite3* handle = db.handle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO checkinfo (号码, 出票人帐号, 附加信息, 开户银行, 支票类型, 日期, 票面收款人, 存根收款人, "
                       "金额, 用途, 操作员, 备注) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < rows; ++i) {
        const auto& payee = payees[random() % 10];
        const QByteArray number = QByteArray::number(kFirstNumber + i);
        const QByteArray date = kFirstDay.addDays(qint64(random() % unsigned(days))).toString("yyyyMMdd").toLatin1();
        const QByteArray extra = random() % 4 == 0 ? QStringLiteral("合同号 HT-%1").arg(i % 9000 + 1000).toUtf8() : QByteArray();
        const double amount = double(random() % 5000000 + 100) / 100.0; // 1.00 to 50000.99
        const auto text = [&](int at, const char* value) { sqlite3_bind_text(insert, at, value, -1, SQLITE_TRANSIENT); };
        text(1, number.constData());
        text(2, accounts[random() % 3]);
        text(3, extra.constData());
        text(4, banks[random() % 8]);
        text(5, random() % 5 == 0 ? "现金支票" : "转帐支票");
        text(6, date.constData());
        text(7, payee[0]);
        text(8, payee[1]);
        sqlite3_bind_double(insert, 9, amount);
        text(10, purposes[random() % 8]);
        text(11, operators[random() % 6]);
        text(12, "");
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    for (const IndexSchema& index : SchemaIndexes())
        db.execute(index.createSql());
    transaction.commit();
}

// The file with its rows, made when missing.
inline void MakeFile(int rows = kRows)
{
    const QString path = FilePath(rows);
    const QString key = QString::fromLatin1(TempProgramDir::kDefaultKey);
    if (QFile::exists(path)) {
        try {
            auto db = DbConnection::open(path, key);
            if (db->query(QStringLiteral("SELECT count(*) FROM checkinfo")).value(0).value(0).toInt() == rows)
                return;
        } catch (const DbError&) {
        }
        QFile::remove(path);
    }
    std::printf("building %s with %d cheques (once)...\n", path.toLocal8Bit().constData(), rows);
    std::fflush(stdout);
    // The file of earlier versions of this benchmark (dates in row order) goes.
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("query_bench.mdb")));
    QDir().mkpath(QFileInfo(path).path());
    MakeTestDatabase(path);
    Fill(*DbConnection::open(path, key), rows);
}

} // namespace MillionCheques
