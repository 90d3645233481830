#pragma once

#include "settings/ICommon.h"
#include "utils/model/control/List.h"

#include <QString>

#include <memory>

class QTranslator;

namespace settings::model {

// The languages of the user interface as a list (role "name", the language
// in its own words). The chosen one is stored and its translations installed
// (the program's, and Qt's own for the texts Qt builds, such as socket and
// serial port errors), at construction and on every switch; the application then
// receives a language change. The default locale follows the chosen language,
// so that numbers and data sizes read as the language writes them.
class Language : public utils::model::control::List
{
    Q_OBJECT

public:
    explicit Language(ICommon& common);
    ~Language() override;

    QVariant data(QModelIndex const& index, int role) const override;

    // The row of the language in use.
    Q_INVOKABLE bool languageSelected(int index) const;
    // Makes the row's language the one in use; an index outside the list is
    // ignored.
    Q_INVOKABLE void selectLanguage(int index);

    // The code of the language in use: "en" or "ru".
    QString current() const;

private:
    void install(QString const& code);

    ICommon& common_;
    // The program's catalogue and Qt's, of the language in use.
    std::unique_ptr<QTranslator> translator_;
};

} // namespace settings::model
