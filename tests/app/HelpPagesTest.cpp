// The help pages the build copies into the program's folder: every page the
// index or another page links to exists, and every page is reachable from
// the index.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList LinksOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(f.readAll());
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageIsReached)
{
    const QDir help(QStringLiteral(BP_SOURCE_DIR "/assets/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList todo{QStringLiteral("index.html")};
    while (!todo.isEmpty()) {
        const QString page = todo.takeFirst();
        for (const QString& link : LinksOf(help.filePath(page))) {
            EXPECT_TRUE(pages.contains(link)) << page.toStdString() << " links to a missing " << link.toStdString();
            if (pages.contains(link) && !reached.contains(link)) {
                reached.insert(link);
                todo << link;
            }
        }
    }
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is not reached from the index";
}

// What an operator asks the help about the limits the README names (the
// converter's range, which layouts take an A3 sheet, that the printer dialog
// has no print to a file), and that a paper picked in the printer dialog
// leaves the print's own.
TEST(HelpPages, TellTheLimitsTheProgramHas)
{
    struct Case {
        const char* page;
        const char* says;
    };
    const Case cases[] = {
        {"tools.html", "1921年2月8日"},
        {"tools.html", "2100年12月31日"},
        {"templates.html", "支票的“针式打印机_横向靠左进纸”"},
        {"templates.html", "带左联的进帐单“通用二”的“针式打印机_横向靠左进纸”）使用 A3 纸"},
        {"templates.html", "不能“打印到文件”"},
        {"templates.html", "无论在打印机对话框中选了什么纸张，打印总是使用版式的纸张和方向"},
    };
    const QDir help(QStringLiteral(BP_SOURCE_DIR "/assets/help"));
    for (const Case& c : cases) {
        QFile f(help.filePath(QString::fromUtf8(c.page)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.page;
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8(c.says)))
            << c.page << " does not say " << c.says;
    }
}

} // namespace
