#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace settings::model::language {

// The catalogues of one language as one translator, asked in the order
// given: the program's first, then Qt's own. Installed as one, a switch of language is one language
// change for the application.
class Catalogues : public QTranslator
{
    Q_OBJECT

public:
    // Loads ":/i18n/<base>_<code>.qm" of every base; those that do not
    // exist (no Qt catalogue for English) are left out.
    Catalogues(QStringList const& bases, QString const& code);
    ~Catalogues() override;

    QString translate(char const* context, char const* sourceText, char const* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    std::vector<std::unique_ptr<QTranslator>> parts_;
};

} // namespace settings::model::language
