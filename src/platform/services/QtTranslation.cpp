#include "platform/services/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator> g_translator;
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
    return true;
}

void RemoveQtTranslation()
{
    if (!g_translator)
        return;
    QCoreApplication::removeTranslator(g_translator.get());
    g_translator.reset();
}
