#pragma once
// The template engine of a bank-form window: the current template (the one row
// of the kind's table whose 状态 is "1"), the template list, choosing,
// creating, renumbering and deleting templates, the printer-type choice with
// its factory layout, and the next form number.
//
// How results reach the operator:
// - The window's own notices and refusals come back as data
//   (TemplateResult::messages). The window shows each of them, in order, in an
//   OK-only box titled kind().boxTitle, AFTER it has refreshed its controls
//   (ShowTemplateMessages does exactly that).
// - The two questions (messages.confirmNumbering, messages.confirmDelete) are
//   asked by the window (OK / Cancel, question icon, kind().boxTitle) before it
//   calls UpdateNumbering or DeleteTemplate; the engine never asks.
// - A database failure is shown at once, the way RunSql shows it: the box
//   "查询错误：" + description, titled AppTitle(); the operation then changes
//   nothing (status Failed).
//
// Every operator value goes into SQL as a bound parameter. Choosing, creating
// and deleting a template and the printer-type choice each run in one
// transaction, so the table never ends a failed action with zero or two rows
// marked "1" that were not so before.
#include "bills/common/TemplateKind.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class DbConnection;
class Recordset;

// The next form number: the start number (trimmed) with its right end replaced
// by the used count (trimmed); a used count longer than the start number gives
// the used count alone. "00000000" + "0" -> "00000000"; "00001234" + "5" ->
// "00001235"; "00000000" + "123" -> "00000123".
QString NextBillNumber(const QString& startNumber, const QString& usedCount);

// A template key split at its first "*". position is that "*" counted from 1,
// 0 when the key has none (then bank is the whole key and type is empty).
struct KeyParts {
    QString bank;
    QString type;
    int separatorPosition = 0;
};
KeyParts SplitKey(const QString& key);
// The key as the template panel joins it: bank "*" type, or the bank alone for
// kinds whose key has no type. Not trimmed.
QString JoinKey(const TemplateKind& kind, const QString& bank, const QString& type);

// The feed illustration of a printer-and-feed type: programDir/images/
// <stem>_<suffix>.jpg, the file name matched without regard to letter case
// (the real file's path when one matches, else the path as named).
// nullopt when the kind has no factory layout for that type (the picture then
// stays as it is).
std::optional<QString> FeedIllustration(const TemplateKind& kind, const QString& printerType,
                                        const QString& programDir);
// The feed illustration of one factory layout (its feedSuffix), found the same way.
QString FeedIllustration(const TemplateKind& kind, const FactoryLayout& layout, const QString& programDir);

// The number a template value holds: a stored number, or a text that passes
// the program's number test; nullopt for Null, any other text and values that
// are not finite.
std::optional<double> TemplateNumber(const QVariant& value);

// Writes the kind's mother template into a new database: the default
// printer-and-feed type with its factory layout, the adjuster-only columns at
// their initial values, the default start number and used count; marked "1"
// when no other row is. Does nothing when a row with the mother key exists.
// Throws DbError.
void SeedMotherTemplate(DbConnection& db, const TemplateKind& kind);

enum class TemplateStatus {
    Done,       // the action ran (see HasCurrent() for whether a template is in use)
    Refused,    // refused with a message (empty bank, existing key, mother template)
    NoCurrent,  // the action needs a current template and there is none; nothing changed
    Failed,     // a database error, already shown; nothing changed
};

struct TemplateResult {
    TemplateStatus status = TemplateStatus::Done;
    QStringList messages;        // OK-only notices, shown in order after refreshing
    bool focusBankBox = false;   // CreateTemplate: put the focus into the bank box
    // Open and DeleteTemplate: the template list's new items (replace the list).
    std::optional<QStringList> keys;
    // CreateTemplate: the stored (trimmed) key to append to the template list
    // and put into its text.
    QString addedKey;
};

// Shows result.messages one after the other (OK only, no icon, kind.boxTitle).
void ShowTemplateMessages(const TemplateKind& kind, const TemplateResult& result);

// What LoadCurrentTemplate puts into the window.
struct CurrentTemplate {
    QString key;                          // template list text
    QString printerType;                  // printer-type list text
    std::optional<QString> illustration;  // FeedIllustration of the type; nullopt: keep the picture
    QString nextBillNumber;               // the form-number box
    QString startNumber;                  // as stored (template panel)
    QString usedCount;                    // as stored (template panel)
    KeyParts keyParts;                    // bank and type for the template panel
};

class TemplateEngine {
public:
    // Works on ModulePubvar::DbConnection. programDir is the program's folder
    // (pictures are looked up in programDir/images); the first form takes
    // Settings::ProgramDir().
    explicit TemplateEngine(const TemplateKind& kind);
    TemplateEngine(const TemplateKind& kind, QString programDir);
    ~TemplateEngine();
    TemplateEngine(const TemplateEngine&) = delete;
    TemplateEngine& operator=(const TemplateEngine&) = delete;

    const TemplateKind& kind() const { return kind_; }
    QString programDir() const { return programDir_; }

    // Start-up: the template list (keys in key order, code-point order) with
    // TemplateNameList, then the current template. Messages: noTemplates on an
    // empty table, noCurrent when no row is marked "1".
    TemplateResult Open();

    // A pick from the template list: marks the row with that key (trimmed) "1"
    // and every other row "0", then makes it current. Messages:
    // emptyTableOnSelect (empty table), noCurrent (no row with that key).
    TemplateResult SelectTemplate(const QString& listText);

    // Creates bank "*" type (trimmed) with the factory layout of
    // kDefaultPrinterFeedType, the adjuster-only columns at their initial
    // values, the trimmed start number and used count, and makes it current.
    // Refusals: emptyBank (bank empty after trimming), keyExists (a key equal
    // to a whole existing key; focusBankBox). Message on success: the key as
    // typed + savedSuffix. Works without a current template too.
    TemplateResult CreateTemplate(const QString& bank, const QString& type,
                                  const QString& startNumber, const QString& usedCount);

    // Stores the trimmed start number and used count in the current template
    // (after the window's confirmation). No message on success. NoCurrent (with
    // messages.noCurrent) without a current template.
    TemplateResult UpdateNumbering(const QString& startNumber, const QString& usedCount);

    // Deletes every row holding the current key (after the window's
    // confirmation), one "<key>删除成功！" per row, marks the first remaining
    // row (stored order) "1" and makes it current; keys = the remaining keys in
    // stored order. The mother template is refused (motherRefused). No current
    // template: NoCurrent with messages.noCurrent. Deleting the last template
    // leaves an empty list and adds messages.noCurrent.
    TemplateResult DeleteTemplate();

    // The operator's choice of a printer-and-feed type: stores the type and,
    // for a type the kind knows, its factory values in the factory columns
    // (the adjuster-only columns keep their values). One transaction.
    // NoCurrent (with messages.noCurrent) without a current template; nothing
    // is written then. Use FeedIllustration() for the picture.
    TemplateResult ApplyPrinterDefaults(const QString& printerType);
    // The same over another set of layouts (a second factory set of the
    // kind): stores the type and, when the set has a layout for it, that
    // layout's values and then its finalType().
    TemplateResult ApplyPrinterDefaults(const QString& printerType, const QVector<FactoryLayout>& layouts);

    // Closes the template record set (the window's unload).
    void Close();

    bool HasCurrent() const;
    // The current template as LoadCurrentTemplate shows it; nullopt without one.
    std::optional<CurrentTemplate> Current() const;
    std::optional<QString> FeedIllustration(const QString& printerType) const;
    QString FeedIllustration(const FactoryLayout& layout) const;

    // "-key" for every template, as built by the last Open / Create / Delete.
    QString TemplateNameList() const { return nameList_; }
    // Lengths of the trimmed start number and used count of the last
    // NextBillNumber.
    int StartNumberLength() const { return startLength_; }
    int UsedCountLength() const { return usedLength_; }

    // The record set on the current template row (nullptr when the window has
    // none open; at EOF when there is no current template). Printing reads the
    // row through it; values written through the engine are seen at once.
    Recordset* TemplateRecordset() const { return recordset_.get(); }

    // One column of the current row (for the position adjuster and printing).
    // An adjuster-only column that holds no value gives its initial value.
    // nullopt without a current template or for an unknown column.
    std::optional<QVariant> Value(const QString& column) const;
    // The whole current row, read with one statement: every column by its
    // stored name, an adjuster-only column that holds no value at its initial
    // value. nullopt without a current template; a database error is shown
    // and gives nullopt.
    std::optional<QVariantMap> CurrentRow() const;
    // Writes one placement column (kind().placementColumns()) of the current
    // row at once. False, writing nothing, without a current template or for
    // any other column; a database error is shown and gives false.
    bool WriteValue(const QString& column, double value);

private:
    void openCurrentByRowId(qint64 rowId);
    void openNoCurrent();
    // The template list (and TemplateNameList) from the stored keys.
    void setKeys(const QStringList& keys, TemplateResult& result);
    // Makes a row current (0: none, with the no-template notice).
    void makeCurrent(qint64 rowId, TemplateResult& result);
    void rememberNumberLengths(const QString& start, const QString& used);

    const TemplateKind& kind_;
    QString programDir_;
    std::unique_ptr<Recordset> recordset_;
    qint64 currentRowId_ = 0; // 0: no current template
    QString nameList_;
    int startLength_ = 0;
    int usedLength_ = 0;
};
