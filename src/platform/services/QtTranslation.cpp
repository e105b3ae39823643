#include "platform/services/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Qt 6 asks for the file dialog's type names ("Folder", "Drive", "Shortcut" …)
// under a context the Chinese translation shipped with the system lacks; the
// same texts are translated there under the file dialog's own context, where
// Qt 5 asked for them. This answers the new context from the old one.
class FileTypeNames : public QTranslator {
public:
    explicit FileTypeNames(const QTranslator& qt) : qt_(qt) {}
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        return qt_.translate("QFileDialog", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& qt_;
};

std::unique_ptr<QTranslator> g_translator;
std::unique_ptr<FileTypeNames> g_fileTypeNames;

} // namespace

void UseChineseLocale() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

bool InstallQtTranslation()
{
    UseChineseLocale();
    if (g_translator)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    g_translator = std::move(translator);
    g_fileTypeNames = std::make_unique<FileTypeNames>(*g_translator);
    QCoreApplication::installTranslator(g_fileTypeNames.get());
    return true;
}

void RemoveQtTranslation()
{
    if (!g_translator)
        return;
    QCoreApplication::removeTranslator(g_fileTypeNames.get());
    g_fileTypeNames.reset();
    QCoreApplication::removeTranslator(g_translator.get());
    g_translator.reset();
}
