#pragma once
// Qt in Chinese. Qt's own texts (the standard printer, page and file dialogs
// and their buttons) come from the translation the system ships for Qt, the
// file dialog's type names ("文件夹") too, which Qt 6 asks for under a name
// that translation lacks; the program's own texts are Chinese already and
// take no translation. The locale is Chinese (China) whatever the desktop's
// language, so month and weekday names (the date pickers' calendars, the
// calendar window), the first day of the week and the file dialogs' sizes and
// dates read as on a Chinese desktop. The program's own numbers (amounts,
// placements, stored values) never go through a locale.

// Makes Chinese (China) the program's locale.
void UseChineseLocale();
// Makes the locale Chinese and installs the translation into the running
// application once; false when the translation is not on this machine (the
// dialogs then keep Qt's English texts).
bool InstallQtTranslation();
// Takes the translation out again (tests that must see Qt's own texts).
void RemoveQtTranslation();
