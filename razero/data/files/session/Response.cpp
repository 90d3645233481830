/*
 * Holds the session values, filled from the receiver's answer or changed by the setters, and joins
 * them again for a write. parse() looks only at the first line and takes its four fields together
 * or none of them. The setters leave m_known alone, so it tells whether a good answer came, not
 * whether the values were changed since.
 */
#include "razero/data/files/session/Response.h"

#include "razero/data/files/session/FileDuration.h"
#include "razero/data/files/session/FnamePrefix.h"
#include "utils/Seq.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::files::session {

void Response::parse(QByteArray const& body)
{
    // An answer without a line end gives an empty field list and so takes the refusal path below.
    qsizetype const end = body.indexOf("\r\n");
    QList<QByteArrayView> const fields = end < 0 ? QList<QByteArrayView>()
                                                 : utils::View::split(QByteArrayView(body).first(end), ',');
    if (fields.size() != 4) {
        qDebug() << "session: unexpected answer" << body;
        m_emmMode.setValue({});
        m_fnameMode.setValue({});
        m_fnamePrefix.clear(utils::data::control::IString::Both);
        m_fileDuration.clear(utils::data::control::IString::Both);
        m_known = false;
        return;
    }
    m_known = true;
    m_emmMode.setValue(fields.at(0));
    m_fileDuration.set<FileDuration>(fields.at(1));
    m_fnamePrefix.setName<FnamePrefix>();
    // Latin-1 maps each byte to one character, matching the toLatin1() in formedValues().
    m_fnamePrefix.setValue<FnamePrefix>(QString::fromLatin1(fields.at(2)));
    m_fnameMode.setValue(fields.at(3));
}

void Response::clear()
{
}

bool Response::final()
{
    return true;
}

receiver::data::control::IEnum const& Response::emmMode() const
{
    return m_emmMode;
}

receiver::data::control::IEnum const& Response::fnameMode() const
{
    return m_fnameMode;
}

utils::data::control::IString const& Response::fileDuration() const
{
    return m_fileDuration.text();
}

utils::data::control::IString const& Response::fnamePrefix() const
{
    return m_fnamePrefix.text();
}

void Response::setEmmMode(qint64 index)
{
    // The mode is set by key, so the index is first turned into its key.
    m_emmMode.setValue(m_emmMode.value(index));
}

void Response::setFileDuration(QString const& minutes)
{
    m_fileDuration.set<FileDuration>(minutes);
}

void Response::setFnamePrefix(QString const& prefix)
{
    m_fnamePrefix.setName<FnamePrefix>();
    m_fnamePrefix.setValue<FnamePrefix>(prefix);
}

void Response::setFnameMode(qint64 index)
{
    m_fnameMode.setValue(m_fnameMode.value(index));
}

// The order is that of the answer, for example "STOP,60,AB,TIME". The prefix must have passed
// FnamePrefix::acceptable(), since a comma in it would add a field.
QByteArray Response::formedValues() const
{
    return utils::seq::fmt(m_emmMode.value(m_emmMode.index()), ',',
                           m_fileDuration.text().value().toLatin1(), ',',
                           m_fnamePrefix.value().toLatin1(), ',',
                           m_fnameMode.value(m_fnameMode.index()));
}

} // namespace razero::data::files::session
