/*
 * Loads one catalogue for each base and answers a lookup from the first that knows the text.
 */
#include "settings/model/language/Catalogues.h"

namespace settings::model::language {

Catalogues::Catalogues(QStringList const& bases, QString const& code)
{
    for (QString const& base : bases) {
        auto part = std::make_unique<QTranslator>();
        // A catalogue that fails to load is dropped, and the others keep their order.
        if (part->load(QStringLiteral(":/i18n/%1_%2").arg(base, code)))
            parts_.push_back(std::move(part));
    }
}

Catalogues::~Catalogues() = default;

QString Catalogues::translate(char const* context, char const* sourceText, char const* disambiguation, int n) const
{
    for (auto const& part : parts_) {
        QString translated = part->translate(context, sourceText, disambiguation, n);
        // Null means not found; a translation that is empty but not null still ends the search.
        if (!translated.isNull())
            return translated;
    }
    return {};
}

// Also true when nothing was loaded.
bool Catalogues::isEmpty() const
{
    for (auto const& part : parts_) {
        if (!part->isEmpty())
            return false;
    }
    return true;
}

} // namespace settings::model::language
