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

} // namespace
