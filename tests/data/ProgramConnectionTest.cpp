// The program's connection opening on a worker thread: every use waits for
// the open, a failed open leaves none and tells its reason once, and a
// connection put in place meanwhile wins over the open.
#include "data/DbConnection.h"
#include "data/ModulePubvar.h"
#include "data/Recordset.h"
#include "support/HeldDatabaseOpen.h"
#include "support/TempProgramDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ProgramConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { ModulePubvar::DbConnection.reset(); }
    ProgramConnection::Opener openFile(const QString& path) const
    {
        return [path] { return OpenDatabaseConnection(path, QString::fromLatin1(TempProgramDir::kDefaultKey)); };
    }
    TempProgramDir home;
};

struct FirstUse {
    const char* name;
    // Uses the connection; true when the use found it open and working.
    std::function<bool()> use;
};

class ProgramConnectionFirstUseTest : public ProgramConnectionTest, public ::testing::WithParamInterface<FirstUse> {};

TEST_P(ProgramConnectionFirstUseTest, WaitsForTheOpen)
{
    HeldDatabaseOpen held(openFile(home.databasePath()));
    bool worked = false;
    held.releaseWhenWaitedFor([&] { worked = GetParam().use(); });
    EXPECT_TRUE(held.releasedToAWaitingUse()) << "the use did not wait for the open";
    EXPECT_TRUE(worked);
    EXPECT_TRUE(held.ended());
    EXPECT_FALSE(ModulePubvar::DbConnection.opening());
    EXPECT_TRUE(home.boxes.shown().isEmpty()) << home.boxes.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Uses, ProgramConnectionFirstUseTest,
    ::testing::Values(
        FirstUse{"RunSql",
                 [] {
                     const auto rs = RunSql(QStringLiteral("select * from userMin"));
                     return rs && !rs->eof();
                 }},
        FirstUse{"Statement",
                 [] {
                     return ModulePubvar::DbConnection->query(QStringLiteral("select count(*) from userMin"))
                                .value(0)
                                .value(0)
                                .toInt()
                         == 1;
                 }},
        FirstUse{"OpenTest", [] { return bool(ModulePubvar::DbConnection) && ModulePubvar::DbConnection->isOpen(); }},
        FirstUse{"RecordsetOnTheConnection",
                 [] {
                     Recordset rs(ModulePubvar::DbConnection, QStringLiteral("select * from purpose"));
                     return rs.recordCount() > 0;
                 }}),
    [](const ::testing::TestParamInfo<FirstUse>& info) { return std::string(info.param.name); });

TEST_F(ProgramConnectionTest, FailedOpenLeavesNoConnectionAndTellsWhyOnce)
{
    {
        HeldDatabaseOpen held(openFile(home.path() + QStringLiteral("/lib/missing.mdb")));
        held.releaseWhenWaitedFor([] { EXPECT_FALSE(ModulePubvar::DbConnection); });
        EXPECT_TRUE(held.releasedToAWaitingUse());
    }
    const std::optional<QString> why = ModulePubvar::DbConnection.takeOpenFailure();
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->contains(QStringLiteral("missing.mdb"))) << why->toStdString();
    EXPECT_FALSE(ModulePubvar::DbConnection.takeOpenFailure().has_value());

    EXPECT_EQ(RunSql(QStringLiteral("select * from userMin")), nullptr);
    ASSERT_EQ(home.boxes.shown().size(), 1);
    EXPECT_TRUE(home.boxes.shown()[0].text.startsWith(QStringLiteral("查询错误：")));
}

// Restore puts its own connection in place: an open still running is waited
// for and its connection dropped, not put over the new one later.
TEST_F(ProgramConnectionTest, ConnectionPutInPlaceWinsOverAnOpenStillRunning)
{
    auto other = DbConnection::open(home.databasePath(), QString::fromLatin1(TempProgramDir::kDefaultKey));
    {
        HeldDatabaseOpen held(openFile(home.databasePath()));
        held.releaseWhenWaitedFor([&] { ModulePubvar::DbConnection = other; });
        EXPECT_TRUE(held.releasedToAWaitingUse());
    }
    EXPECT_EQ(ModulePubvar::DbConnection.get(), other);
    EXPECT_FALSE(ModulePubvar::DbConnection.takeOpenFailure().has_value());
}

} // namespace
