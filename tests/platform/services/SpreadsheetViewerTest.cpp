/*
 * Tests which outside program SpreadsheetViewer starts to open an exported workbook.
 * ScriptedViewer stands in for SpreadsheetViewer::instance() while it is alive and records the
 * commands it is asked to start instead of running them. Its installed, defaultFor and failing
 * lists script three things: which programs exist, which MIME types have a desktop default, and
 * which programs fail to start. The tests expect soffice -n to be tried first, then xdg-open when
 * the xlsx type has a default, and show to return false when neither can run.
 */
#include "platform/services/SpreadsheetViewer.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("/tmp/billprint-0/查询统计-20240305-093000-1.xlsx");
const QString kXlsx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

TEST(SpreadsheetViewer, LibreOfficeFirstAsANewDocumentFromTheFile)
{
    // The double is constructed first, so every instance() call below reaches it instead of the
    // real viewer.
    ScriptedViewer viewer;
    viewer.installed = QStringList{"soffice", "xdg-open"};
    viewer.defaultFor << kXlsx;
    EXPECT_TRUE(SpreadsheetViewer::instance().show(kFile));
    EXPECT_EQ(viewer.started, (QList<QStringList>{{"soffice", "-n", kFile}}));
}

TEST(SpreadsheetViewer, TheDesktopDefaultWhenLibreOfficeIsMissingOrFails)
{
    ScriptedViewer viewer;
    viewer.installed = QStringList{"xdg-open"};
    viewer.defaultFor << kXlsx;
    EXPECT_TRUE(SpreadsheetViewer::instance().show(kFile));
    EXPECT_EQ(viewer.started, (QList<QStringList>{{"xdg-open", kFile}}));

    viewer.started.clear();
    viewer.installed << QStringLiteral("soffice");
    // soffice is tried and recorded, then fails, so show falls through to xdg-open; both starts
    // appear, in that order.
    viewer.failing << QStringLiteral("soffice");
    EXPECT_TRUE(SpreadsheetViewer::instance().show(kFile));
    EXPECT_EQ(viewer.started, (QList<QStringList>{{"soffice", "-n", kFile}, {"xdg-open", kFile}}));
}

TEST(SpreadsheetViewer, NothingStartsWithoutAProgramForTheFile)
{
    ScriptedViewer viewer;
    viewer.installed = QStringList{"xdg-open"}; // but no default application for .xlsx
    EXPECT_FALSE(SpreadsheetViewer::instance().show(kFile));
    viewer.installed.clear();
    viewer.defaultFor << kXlsx;
    // A default for the type is not enough without xdg-open installed, so neither call starts
    // anything.
    EXPECT_FALSE(SpreadsheetViewer::instance().show(kFile));
    EXPECT_TRUE(viewer.started.isEmpty());
}

TEST(SpreadsheetViewer, TheDoubleIsRemovedWithItsScope)
{
    SpreadsheetViewer* real = &SpreadsheetViewer::instance();
    {
        ScriptedViewer viewer;
        EXPECT_EQ(&SpreadsheetViewer::instance(), &viewer);
    }
    EXPECT_EQ(&SpreadsheetViewer::instance(), real);
    // The real one only looks (no program is started here).
    EXPECT_FALSE(real->isInstalled(QStringLiteral("no-such-program-billprint")));
}

} // namespace
