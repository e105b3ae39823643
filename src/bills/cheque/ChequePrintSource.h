#pragma once
// What the cheque's print paths read from the window at one print: the
// columns of the current template (through the template engine, read afresh
// for every field), the preview and entry texts and the print switches as they
// stood when the print button was clicked.
#include "bills/cheque/ChequeEntryTexts.h"
#include "bills/common/FieldPrinter.h"

class TemplateEngine;

// The number a template value holds: a stored number, or a text that passes
// the program's number test; nullopt for Null, any other text and values that
// are not finite.
std::optional<double> TemplateNumber(const QVariant& value);

class ChequePrintSource : public PrintFieldSource {
public:
    ChequePrintSource(const TemplateEngine& templates, ChequeEntryTexts texts, ChequePrintOptions options);

    // A column of the current template; nullopt without a current template or
    // when the column holds no number.
    std::optional<double> number(const QString& column) const override;
    // The text of a preview or entry control named in ChequeSourceNames.
    QString text(const QString& name) const override;
    // A switch named in ChequeOptionNames: ticked when its value is 1.
    bool option(const QString& name) const override;

private:
    const TemplateEngine& templates_;
    ChequeEntryTexts texts_;
    ChequePrintOptions options_;
};
