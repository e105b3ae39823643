#pragma once
// What the endorsement window shows at one moment, as the print command reads
// it: the preview boxes, the lists the log takes its values from, and the two
// date switches.
#include <QString>

struct EndorsementBlockTexts {
    QString endorsee;        // Txt_Book1 / Txt_Book2
    QString idNumber;        // Txt_ID1 / Txt_ID2
    QString remarks[3];      // Txt_Backup11..13 / Txt_Backup21..23
    QString year, month, day; // Txt_Year1.. / Txt_Year2..
};

struct EndorsementEntryTexts {
    QString templateKey;     // Cmb_CheckBook: "bank*type" as the list shows it
    EndorsementBlockTexts left;
    EndorsementBlockTexts right;
    QString documentName;    // Txt_IDName (printed)
    QString documentList;    // CmbIDName (logged)
    QString authority;       // Txt_Auth, with the CR LF of the adjuster's wrap
    QString numberList;      // Cmb_ID (logged; its characters are printed)
    QString numberPreview;   // Lbl_ID: the number spaced out; empty for no number
};

// The print switches (value 1 = ticked); both are ticked when the window opens.
struct EndorsementPrintOptions {
    int leftDate = 1;  // ChK_LeftDate "打印左边日期"
    int rightDate = 1; // Chk_Date "打印右边日期"
};
