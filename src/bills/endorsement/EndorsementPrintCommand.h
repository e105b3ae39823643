#pragma once
// The endorsement's print command (the print button's Img_Print_Click): the
// shared command order of RunBillPrint with the endorsement's texts, paths,
// entries and CheckBookInfo row.
// - Refused before anything else: a document number (the number list's text
//   without the blanks around it, when the preview shows one) of more than 28
//   characters, and a printed date in figures (left date under
//   "打印左边日期", right date under "打印右边日期") whose boxes are not all
//   empty and form no calendar date.
// - The row in CheckBookInfo: 开户银行 and 支票类型 (the template list's text
//   split at its first "*"; without one the whole text and an empty type),
//   左被背书人, 左身份证, 左备注 (three lines joined), 日期 (the left date's
//   boxes joined), 右背书人, 右身份证, 右备注, 右日期, 证件名称 (the
//   document-name list), 发证机关 (with its line break), 证件号码 (the number
//   list), 操作员 = CurrentUser.
// Boxes are titled "澄川支票打印"; the job is named "支票背书".
class FrmCheckBook;

// Runs the print command once on the window as it stands.
void PrintEndorsement(FrmCheckBook& window);

// The longest document number the command prints.
constexpr int kMaxDocumentNumberChars = 28;
