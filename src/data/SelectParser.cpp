/*
 * Decides whether a SELECT is a plain query of one table and, if so, splits it into its column
 * list, its FROM text and its trailing WHERE/ORDER BY/LIMIT text. Tokenize turns the text into
 * tokens that each keep their source span and parenthesis depth. ParseSimpleSelect walks those
 * tokens and cuts each piece out of the original text by span. Only depth-zero tokens decide the
 * statement's shape, so subqueries and function calls inside WHERE pass through unchecked. Any
 * statement outside the accepted shape yields the SimpleSelect as constructed, with none of its
 * fields filled in.
 */
#include "data/SelectParser.h"

#include <QList>
#include <QSet>

namespace {

enum class Kind { Word, QuotedName, String, Param, Punct, Number };

struct Token {
    Kind kind;
    QString text; // a quoted name without its quotes
    int start;
    int end;
    // Both parentheses of a pair carry the depth inside them, so a scan for depth zero skips the
    // pair and everything between.
    int depth;    // parenthesis depth at the token
};

// Every non-ASCII character counts as a word character, so unquoted Chinese table and column names
// form single Word tokens.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() > 127; }

// Splits the text into tokens; false when a quote or comment is left open.
bool Tokenize(const QString& sql, QList<Token>& out)
{
    int depth = 0;
    int i = 0;
    const int n = int(sql.size());
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // A -- comment runs up to the newline, and that newline is then skipped as a blank.
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int close = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            if (close < 0)
                return false;
            i = close + 2;
            continue;
        }
        const int start = i;
        // A single quote makes a String; a double quote, backtick or bracket makes a QuotedName. A
        // doubled closing quote stands for one quote, so 'it''s' gives it's. Brackets have no such
        // escape.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar closeChar = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql.at(i) == closeChar) {
                    if (closeChar != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == closeChar) {
                        text += closeChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                text += sql.at(i++);
            }
            if (!closed)
                return false;
            out.append({c == QLatin1Char('\'') ? Kind::String : Kind::QuotedName, text, start, i, depth});
            continue;
        }
        // A number starts with an ASCII digit and takes in every word character and dot after it,
        // so 1.5e3 and 0x1F are single tokens.
        if (c.isDigit() && c.unicode() < 128) {
            while (i < n && (IsWordChar(sql.at(i)) || sql.at(i) == QLatin1Char('.')))
                ++i;
            out.append({Kind::Number, sql.mid(start, i - start), start, i, depth});
            continue;
        }
        if (IsWordChar(c)) {
            while (i < n && IsWordChar(sql.at(i)))
                ++i;
            out.append({Kind::Word, sql.mid(start, i - start), start, i, depth});
            continue;
        }
        // Only ? and ?NNN are parameters; any other character that reaches the code below becomes
        // a one-character Punct.
        if (c == QLatin1Char('?')) {
            ++i;
            while (i < n && sql.at(i).isDigit())
                ++i;
            out.append({Kind::Param, sql.mid(start, i - start), start, i, depth});
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        if (c == QLatin1Char(')'))
            --depth;
        ++i;
        // The depth has already been decremented for ')', so adding one records it at the same
        // depth as its '('.
        out.append({Kind::Punct, QString(c), start, i, c == QLatin1Char(')') ? depth + 1 : depth});
    }
    // If the parentheses don't balance by the end of the text, the whole statement counts as
    // unparsable.
    return depth == 0;
}

bool IsWord(const Token& t, const char* word)
{
    return t.kind == Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsPunct(const Token& t, char c) { return t.kind == Kind::Punct && t.text == QLatin1Char(c); }

bool IsName(const Token& t) { return t.kind == Kind::Word || t.kind == Kind::QuotedName; }

// These words can never be read as a table name or alias, so in FROM t WHERE ... the WHERE is not
// taken as t's alias.
bool IsReserved(const Token& t)
{
    static const QSet<QString> words = {
        QStringLiteral("where"),  QStringLiteral("order"),     QStringLiteral("limit"),
        QStringLiteral("group"),  QStringLiteral("having"),    QStringLiteral("union"),
        QStringLiteral("intersect"), QStringLiteral("except"), QStringLiteral("window"),
        QStringLiteral("join"),   QStringLiteral("left"),      QStringLiteral("right"),
        QStringLiteral("inner"),  QStringLiteral("outer"),     QStringLiteral("cross"),
        QStringLiteral("full"),   QStringLiteral("natural"),   QStringLiteral("on"),
        QStringLiteral("using"),  QStringLiteral("indexed"),   QStringLiteral("not"),
        QStringLiteral("from"),   QStringLiteral("select"),    QStringLiteral("as"),
        QStringLiteral("distinct"), QStringLiteral("all"),     QStringLiteral("values"),
    };
    return t.kind == Kind::Word && words.contains(t.text.toLower());
}

// One select-list item: *, name, name.*, name.name, each with an optional alias.
bool IsPlainColumnItem(const QList<Token>& items)
{
    // For example, a, t.b AS x, t.* and a 'x' pass, while count(*), a + 1 and a.b.c fail because
    // tokens are left after the optional alias.
    int i = 0;
    const int n = int(items.size());
    if (n == 0)
        return false;
    if (IsPunct(items[0], '*'))
        return n == 1;
    if (!IsName(items[0]) || IsReserved(items[0]))
        return false;
    i = 1;
    // A qualifier must be followed by * (which must end the item) or by a column name.
    if (i + 1 < n && IsPunct(items[i], '.')) {
        if (IsPunct(items[i + 1], '*'))
            return i + 2 == n;
        if (!IsName(items[i + 1]))
            return false;
        i += 2;
    }
    if (i < n && IsWord(items[i], "as"))
        ++i;
    if (i < n && (IsName(items[i]) || items[i].kind == Kind::String))
        ++i;
    return i == n;
}

} // namespace

SimpleSelect ParseSimpleSelect(const QString& sql)
{
    SimpleSelect result;
    QList<Token> tokens;
    if (!Tokenize(sql, tokens))
        return result;
    // Only trailing semicolons are dropped; a semicolon anywhere else at depth zero rejects the
    // statement below.
    while (!tokens.isEmpty() && IsPunct(tokens.last(), ';'))
        tokens.removeLast();
    const int n = int(tokens.size());
    // Four tokens is the fewest a valid statement can have: SELECT, an item, FROM and a table.
    if (n < 4 || !IsWord(tokens[0], "select"))
        return result;

    int i = 1;
    if (IsWord(tokens[i], "distinct"))
        return result;
    if (IsWord(tokens[i], "all"))
        ++i;

    // The select list runs up to the top-level FROM.
    const int listStart = i;
    int fromAt = -1;
    QList<Token> item;
    for (; i < n; ++i) {
        const Token& t = tokens[i];
        if (t.depth == 0 && IsWord(t, "from")) {
            fromAt = i;
            break;
        }
        if (t.depth == 0 && IsPunct(t, ',')) {
            if (!IsPlainColumnItem(item))
                return result;
            item.clear();
            continue;
        }
        item.append(t);
    }
    // This rejects a list with no top-level FROM and an empty list such as SELECT FROM t. The last
    // item is checked here because no comma follows it.
    if (fromAt < 0 || fromAt == listStart || !IsPlainColumnItem(item))
        return result;

    // The table, maybe with a schema in front and an alias behind.
    i = fromAt + 1;
    if (i >= n || !IsName(tokens[i]) || IsReserved(tokens[i]))
        return result;
    const int fromStart = tokens[i].start;
    result.table = tokens[i].text;
    // For schema.table, table keeps only the name after the dot, while from still spans both
    // parts.
    if (i + 2 < n && IsPunct(tokens[i + 1], '.') && IsName(tokens[i + 2])) {
        i += 2;
        result.table = tokens[i].text;
    }
    int fromEnd = tokens[i].end;
    ++i;
    if (i < n && IsWord(tokens[i], "as"))
        ++i;
    // Any non-reserved name is an alias; an AS followed by nothing usable rejects the statement.
    if (i < n && IsName(tokens[i]) && !IsReserved(tokens[i])) {
        fromEnd = tokens[i].end;
        ++i;
    } else if (i > 0 && IsWord(tokens[i - 1], "as")) {
        return result;
    }
    // Anything else after the table, such as JOIN or a comma that adds a second table, rejects the
    // statement.
    if (i < n && !(IsWord(tokens[i], "where") || IsWord(tokens[i], "order") || IsWord(tokens[i], "limit")))
        return result;

    // When there is no tail, restStart falls at the end of the FROM text and rest stays empty.
    const int restStart = i < n ? tokens[i].start : fromEnd;
    for (int k = i; k < n; ++k) {
        const Token& t = tokens[k];
        if (t.depth != 0)
            continue;
        // These clauses are checked only at depth zero, so a UNION or GROUP BY inside a WHERE
        // subquery is still accepted.
        if (IsWord(t, "group") || IsWord(t, "having") || IsWord(t, "union") || IsWord(t, "intersect")
            || IsWord(t, "except") || IsWord(t, "window") || IsPunct(t, ';'))
            return result;
        if (IsWord(t, "order"))
            result.hasOrderBy = true;
        // limitAt is an offset within rest: for WHERE x=1 LIMIT 5, rest is that text and limitAt
        // is 10. Only the first top-level LIMIT counts.
        if (IsWord(t, "limit") && result.limitAt < 0)
            result.limitAt = t.start - restStart;
    }

    // Each piece is cut from the original text by token positions, so its quoting, spacing and any
    // comments inside it are kept.
    result.columns = sql.mid(tokens[listStart].start, tokens[fromAt].start - tokens[listStart].start).trimmed();
    result.from = sql.mid(fromStart, fromEnd - fromStart);
    result.rest = n > i ? sql.mid(restStart, tokens[n - 1].end - restStart) : QString();
    result.updatable = true;
    return result;
}
