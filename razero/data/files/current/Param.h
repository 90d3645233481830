#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace razero::data::files::current {

// One field of the current-file answer: the raw field and the display text
// made from it. The text is only renewed when the raw field changes and the
// field converts.
class Param
{
public:
    using Convert = std::optional<QString> (*)(QByteArrayView field);

    explicit Param(Convert convert);

    // True when the display text was renewed.
    bool set(QByteArrayView field);
    // Forgets the raw field; the display text stays.
    void clearRaw();

    QString const& text() const { return m_text; }
    QByteArray const& raw() const { return m_raw; }

private:
    Convert const m_convert;
    QString m_text;
    QByteArray m_raw;
};

} // namespace razero::data::files::current
