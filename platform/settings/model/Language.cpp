/*
 * Offers the interface languages as list rows and keeps the stored code, the default locale and
 * the installed translator in step. Construction installs the stored language; selectLanguage()
 * checks the row, stores its code and calls install(), which replaces the translator.
 */
#include "settings/model/Language.h"

#include "settings/model/language/Catalogues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace settings::model {

namespace {

constexpr int nameRole = Qt::UserRole;

struct Entry
{
    char const* code;
    char16_t const* name;
};

// Each language named in its own words; English is the language of the
// program's texts.
constexpr std::array<Entry, 2> languages {{
    {"en", u"English"},
    {"ru", u"Русский"},
}};

// Guards each access to the table, since row numbers come from views.
bool inside(int index)
{
    return index >= 0 && index < static_cast<int>(languages.size());
}

} // namespace

Language::Language(ICommon& common)
    : List({{nameRole, QByteArrayLiteral("name")}})
    , common_(common)
{
    rebuild(static_cast<long long>(languages.size()));
    // The stored code is installed as it is, even when no row of the table has it.
    install(current());
}

Language::~Language()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

QVariant Language::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || !inside(index.row()) || role != nameRole)
        return {};
    return QString::fromUtf16(languages[static_cast<std::size_t>(index.row())].name);
}

bool Language::languageSelected(int index) const
{
    // With a stored code that is not in the table, no row is selected.
    return inside(index) && current() == QLatin1String(languages[static_cast<std::size_t>(index)].code);
}

void Language::selectLanguage(int index)
{
    if (!inside(index)) {
        qDebug() << "language index out of range:" << index;
        return;
    }
    QString const code = QLatin1String(languages[static_cast<std::size_t>(index)].code);
    // Choosing the language in use again must not reload catalogues or trigger another language
    // change.
    if (code == current())
        return;
    // Stored before installing, so that current() already gives the new code when the application
    // handles the language change.
    common_.language().setValue(code);
    install(code);
}

QString Language::current() const
{
    return common_.language().value();
}

void Language::install(QString const& code)
{
    // Numbers, dates and data sizes are written as the chosen language
    // writes them, not as the system's.
    QLocale::setDefault(QLocale(code));
    // Removing and installing a translator each posts a language change.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        // Leaves the pointer null for the early return below; the destructor then has nothing to
        // remove.
        translator_.reset();
    }
    // The order matters: the program's own catalogue is asked before Qt's.
    auto translator = std::make_unique<language::Catalogues>(
        QStringList{QStringLiteral("main"), QStringLiteral("qtbase"), QStringLiteral("qtserialport"),
                    QStringLiteral("qtconnectivity"), QStringLiteral("qtdeclarative")},
        code);
    // Without translations no translator is installed, and the texts appear as written in the
    // source.
    if (translator->isEmpty())
        return;
    // Ownership is kept only on success, so translator_ is either null or the installed one.
    if (QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

} // namespace settings::model
