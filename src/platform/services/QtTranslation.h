#pragma once
// Qt's own texts (the standard printer, page and file dialogs and their
// buttons) in Chinese, from the translation the system ships for Qt. The
// program's own texts are Chinese already and take no translation.

// Installs the translation into the running application once; false when it
// is not on this machine (the dialogs then keep Qt's English texts).
bool InstallQtTranslation();
// Takes it out again (tests that must see Qt's own texts).
void RemoveQtTranslation();
