/*
 * Turns the answer about the current file into display texts. parse() takes the first line, splits
 * it at commas and decides by the number of fields; the Param members then convert name, time and
 * size with the functions below. m_writing and m_noFile are never both true, and both are false
 * while no usable answer is held.
 */
#include "razero/data/files/current/Response.h"

#include "razero/data/helper/MsgPeriods.h"
#include "utils/Format.h"
#include "utils/View.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QTimeZone>

namespace razero::data::files::current {

namespace {

std::optional<QString> latin1(QByteArrayView field)
{
    return QString::fromLatin1(field);
}

std::optional<QString> createTime(QByteArrayView field)
{
    std::optional<long long> const seconds = utils::Format::toLongLong(field);
    if (!seconds)
        return std::nullopt;
    // The field counts seconds from the start of 1970 in UTC: 86400 is 2 January 1970, 00:00.
    return utils::Format::dateTime(QDateTime::fromSecsSinceEpoch(*seconds, QTimeZone::utc()));
}

std::optional<QString> fileSize(QByteArrayView field)
{
    std::optional<long long> const bytes = utils::Format::toLongLong(field);
    if (!bytes)
        return std::nullopt;
    return utils::Format::fileSize(*bytes);
}

} // namespace

// Inside the class the plain name createTime finds the member function, so the converter is named
// with its namespace.
Response::Response()
    : m_name(&latin1)
    , m_createTime(&current::createTime)
    , m_size(&fileSize)
    , m_startPeriods(razero::data::helper::MsgPeriods::instance())
{
}

void Response::parse(QByteArray const& body)
{
    qsizetype const end = body.indexOf("\r\n");
    if (end < 0) {
        qDebug() << "current file: unexpected answer" << body;
        return reset();
    }
    QList<QByteArrayView> const fields = utils::View::split(QByteArrayView(body).first(end), ',');
    // The texts keep their last values here, so a reader has to ask writing() before showing them.
    if (fields.size() == 2) {
        m_writing = false;
        m_noFile = true;
        return;
    }
    if (fields.size() == 5) {
        m_writing = true;
        m_noFile = false;
        // Fields 0 and 3 are not used: of "a,b,c,d,e" the name is b, the creation time c and the
        // size e.
        m_name.set(fields.at(1));
        m_createTime.set(fields.at(2));
        m_size.set(fields.at(4));
        return;
    }
    qDebug() << "current file: unexpected answer" << body;
    reset();
}

void Response::clear()
{
    reset();
}

bool Response::final()
{
    // parse() carries nothing unfinished over to a further call, so one answer completes a read.
    return true;
}

bool Response::writing() const
{
    return m_writing;
}

QString Response::name() const
{
    return m_name.text();
}

QString Response::createTime() const
{
    return m_createTime.text();
}

QString Response::size() const
{
    return m_size.text();
}

QString Response::noData() const
{
    // Read in the language of the moment.
    return m_noFile ? QCoreApplication::translate("QObject", "No Data") : QString();
}

QStringList Response::startPeriods() const
{
    return m_startPeriods;
}

void Response::reset()
{
    m_writing = false;
    // With the raw field gone, the next answer is converted again even if it repeats the last one.
    m_name.clearRaw();
    m_createTime.clearRaw();
    m_size.clearRaw();
    m_noFile = false;
}

} // namespace razero::data::files::current
