/*
 * Turns a ZDA sentence into a UTC time text and a UTC date text, each checked on its own, so a bad
 * date still leaves a good time shown.
 */
#include "nmea/protocol/parser/message/gpzda/Response.h"

#include "nmea/protocol/parser/message/Fields.h"

#include <QDate>
#include <QTime>

namespace nmea::protocol::parser::message::gpzda {

void Response::init()
{
    setTexts(m_time.value(), m_date.value());
}

void Response::idle()
{
    m_time.clear(utils::data::control::IString::Value);
    m_date.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_time.clear(utils::data::control::IString::Both);
    m_date.clear(utils::data::control::IString::Both);
}

namespace {

// "hhmmss[.ss]" as "hh:mm:ss"; empty when it is no time of day.
QString timeText(QByteArray const& field)
{
    // first(6) below needs at least six bytes.
    if (field.size() < 6)
        return {};
    // Fractions are cut off, not rounded: "123519.50" gives "12:35:19". QTime knows no second 60,
    // so a leap second such as "235960" gives an empty text.
    QTime const t = QTime::fromString(QString::fromLatin1(field.first(6)), QStringLiteral("HHmmss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

} // namespace

void Response::parse(QByteArray const& body)
{
    // $GPZDA,hhmmss.ss,day,month,year,zone hours,zone minutes*hh
    Fields const f(body, "ZDA", 5);
    if (!f.ok())
        return;
    bool okDay = false;
    bool okMonth = false;
    bool okYear = false;
    // QDate takes year, month, day, the reverse of the sentence's order. Its isValid() also
    // rejects days like 30 February.
    QDate const date(f.at(4).toInt(&okYear), f.at(3).toInt(&okMonth), f.at(2).toInt(&okDay));
    bool const valid = okDay && okMonth && okYear && date.isValid();
    setTexts(timeText(f.at(1)), valid ? date.toString(Qt::ISODate) : QString());
}

void Response::setTexts(QString const& time, QString const& date)
{
    m_time.set(QObject::tr("Time (UTC)"), time);
    m_date.set(QObject::tr("Date (UTC)"), date);
}

} // namespace nmea::protocol::parser::message::gpzda
