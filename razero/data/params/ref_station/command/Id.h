#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace razero::data::params::ref_station::command {

// The reference station id. The receiver may put "Reference ID " before it.
struct Id
{
    static constexpr char id[] = "RefId";
    static constexpr char name[] = "REF,ID";

    static QString title() { return QObject::tr("ID"); }
    static QString value(QByteArray const& body)
    {
        static QByteArray const lead = QByteArrayLiteral("Reference ID ");
        qsizetype const at = body.indexOf(lead);
        return QString::fromLatin1(at < 0 ? body : body.mid(at + lead.size()));
    }
};

} // namespace razero::data::params::ref_station::command
