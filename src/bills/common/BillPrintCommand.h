#pragma once
// The print command every bill-form window runs from its print button, in
// this order:
// 1. The window's entries that the paper could not show as they stand (an
//    amount the amount rules refuse, a printed date that is no calendar date,
//    a password too long for its boxes ...) are refused with a box: nothing
//    else happens.
// 2. The template in use is read once. Without one, with a printer-and-feed
//    type that no path of the form serves (or no page of the path serves with
//    the options ticked), or with a column the chosen path will read holding
//    no number, a box says so.
// 3. Every text the path will print is checked against the paper, in print
//    order, and the first that cannot go out as it stands is refused with a
//    box naming its field: a character the print's character set (GBK)
//    lacks, a two-line field holding more than its two lines at the
//    template's count per line, or a one-line text wider, in the font the
//    path prints it in, than the whole sheet the path sets up for the type
//    ("…太长，请重输!": no position can fit it).
// 4. "是否保存记录" (OK / Cancel, question icon); the answer is remembered.
// 5. The printer dialog, showing the paper and orientation the path prints
//    on; a paper picked there does not change them. Cancel ends the command
//    silently.
// 6. The path's page (paper and orientation) is set up on the chosen printer
//    and every text the path will draw is measured where it would fall, with
//    the printer's own font metrics: the first whose cell does not lie wholly
//    inside the printable area is refused with a box naming its field
//    ("…超出纸张边缘，请调整打印位置!"): a text that a position could fit.
//    The page is not opened, nothing logged.
// 7. Only when the answer in step 4 was OK: the print takes the database's
//    write lock (waiting for another writer as a statement waits, the
//    connection's busy timeout) and adds its row, one INSERT with bound
//    values, before the page goes. When another program keeps the lock past
//    that wait, a box says so and that the print should be tried again
//    (databaseBusy); with no open database, or a row the database refuses,
//    a box gives the reason (recordRefused): nothing is printed and nothing
//    logged. After Cancel the database is not touched.
// 8. The path prints the page; the job carries the form's name. A failure
//    after the page was opened abandons the job. Any failed print (the path
//    not printed, an exception) rolls the row back, then shows a box.
//    On a CUPS queue the document has ended only when the queue took the
//    job: a job the queue refused, or aborted or cancelled in the moment the
//    program follows it, a queue deleted meanwhile, a print server that does
//    not answer are such a failure.
// 9. Only after the document ended the row is committed, in the same
//    transaction. A commit that fails is rolled back and told in a box
//    (recordNotSaved + the reason); the printed page stays.
// 10. A job that a stopped queue took, or that the queue holds, is printed
//    for the command: it prints when the queue lets it. An information box
//    says so, after the commit.
// The write lock is held from step 7 to the commit or the rollback only:
// never while a dialog or a box shows. On a CUPS queue that is normally about
// a second; a print server that does not answer holds the print, and the
// lock, up to libcups' wait (a minute) for each request it leaves unanswered.
// Whatever steps 1 to 3 refuse is refused before the question: no printer
// dialog, no page, no row. Every box but the question is OK-only and titled
// with the form's box title. The command changes neither the template nor
// the window's controls.
//
// A form supplies what differs as a BillPrintJob, made from the window as it
// stands when the print button is clicked.
#include "bills/common/FieldPrinter.h"
#include "data/DbConnection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class QWidget;
class TemplateEngine;

struct BillPrintTexts {
    QString boxTitle;            // "澄川支票打印"
    QString documentName;        // the print job's name: "支票"
    QString noTemplate;          // no template in use
    QString noPrinterType;       // the template holds no printer type
    QString unknownPrinterType;  // "%1": a printer type no path serves
    QString recordNotSaved;      // followed by the database's reason
    QString databaseBusy;        // another program keeps the write lock: nothing printed
    QString recordRefused;       // followed by the database's reason: nothing printed
};

// One logged print: the values of the named columns of a printed-record table.
struct PrintRecord {
    QString table;
    QStringList columns;
    QVariantList values;

    void add(const QString& column, const QVariant& value)
    {
        columns << column;
        values << value;
    }
};

class BillPrintJob {
public:
    virtual ~BillPrintJob() = default;
    virtual const BillPrintTexts& texts() const = 0;
    // The first reason the entries cannot be printed (step 1); empty for none.
    virtual QString refusal() const { return {}; }
    // The path that serves a stored printer-and-feed type (exact text), or nullptr.
    virtual const PrintPath* pathFor(const QString& printerType) const = 0;
    // The texts and print options the path reads, by the names its steps use.
    // The template's numbers are already in `source`.
    virtual void fillSource(MapFieldSource& source, const QString& printerType) const = 0;
    // The row that logs the print.
    virtual PrintRecord record() const = 0;
};

// Runs the command once. Nothing that goes wrong in it ends the program.
void RunBillPrint(QWidget* window, TemplateEngine& templates, const BillPrintJob& job);

// The row of a print that logs, written in a transaction on the program's
// connection that holds the database's write lock from its construction to
// commit(), or to its end, which rolls the row back: taken before the page
// goes, so that no page goes out whose row the database could not take.
class PrintRecordTransaction {
public:
    // Takes the write lock, waiting for another writer as a statement waits
    // (the connection's busy timeout), and adds the row. Throws DbError:
    // lockedElsewhere() when another connection kept the lock; also with no open
    // connection and for a row the database refuses (rolled back then).
    explicit PrintRecordTransaction(const PrintRecord& record);
    // Throws DbError; the row is rolled back when the object goes.
    void commit();

private:
    std::shared_ptr<DbConnection> db_;
    std::optional<DbTransaction> transaction_;
};

// The amount as a printed-record table takes it: 0 for an empty box, else the
// number the box spells.
double LoggedAmount(const QString& amountText);

// Step 1's checks shared by the forms.
inline const QString kAmountIncomplete = QStringLiteral("输入金额不完整，请重输!");
inline const QString kDateNotValid = QStringLiteral("出票日期不是有效日期，请重输!"); // the cheque's date
// The amount box's text as the paper would show it: empty (no amount) passes;
// otherwise the amount rules' own message, or kAmountIncomplete for a point
// without decimals ("12.").
QString AmountPrintRefusal(const QString& amountText);
// A printed date in figures: three empty boxes pass (nothing to print);
// otherwise a four-digit year, a month and a day of one or two digits that
// form a calendar date, else `notValid`, the form's message naming that date.
QString DatePrintRefusal(const QString& year, const QString& month, const QString& day, const QString& notValid);
