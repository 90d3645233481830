/*
 * Turns the body of an options answer into name and value texts that callers read by index.
 * parse() adds one pair per accepted line to those already held, so clear() has to come first when
 * an answer should replace the earlier one. Titles are translated while parsing, so stored names
 * do not follow a later change of language.
 */
#include "razero/data/info/options/Response.h"

#include "utils/Items.h"
#include "utils/View.h"

#include <QDebug>
#include <QObject>

namespace razero::data::info::options {

Response::Response()
    : m_titles{
          {QByteArrayLiteral("SPEED_IS_UNLIMITED"), [] { return QObject::tr("Unlimited speed"); }},
          {QByteArrayLiteral("HEIGHT_IS_UNLIMITED"), [] { return QObject::tr("Unlimited height"); }},
      }
{
}

void Response::parse(QByteArray const& body)
{
    for (QByteArrayView const line : utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts)) {
        // Only the first space separates: "A B C" gives the key "A" and the value "B C".
        qsizetype const space = line.indexOf(' ');
        if (space < 0) {
            qDebug() << "option without a value:" << line;
            continue;
        }
        QByteArray const key = line.first(space).toByteArray();
        if (key.contains("BOARD_ID"))
            continue;
        auto const title = m_titles.constFind(key);
        m_options.append({title != m_titles.constEnd() ? (*title)() : QString::fromLatin1(key),
                          QString::fromLatin1(line.sliced(space + 1))});
    }
}

void Response::clear()
{
    m_options.clear();
}

qint64 Response::count() const
{
    return m_options.size();
}

QString Response::name(qint64 index) const
{
    return utils::Items::value(index, m_options, &QPair<QString, QString>::first);
}

QString Response::value(qint64 index) const
{
    return utils::Items::value(index, m_options, &QPair<QString, QString>::second);
}

} // namespace razero::data::info::options
