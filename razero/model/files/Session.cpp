/*
 * Connects four recording parameters to the receiver. update() requests the values and
 * dataUpdated() announces them to the views through the combos and edits. In the other direction a
 * view's choice or text arrives as a signal and is sent at once, a choice after a range check, a
 * text if the send method accepts it.
 */
#include "razero/model/files/Session.h"

#include "razero/data/files/ISession.h"
#include "razero/data/files/session/IData.h"
#include "receiver/data/control/IComplex.h"

#include <QDebug>

namespace razero::model::files {

Session::Session(data::files::ISession& data)
    : m_data(data)
    , m_emmMode(data.data().emmMode())
    , m_fnameMode(data.data().fnameMode())
    , m_fileDuration(data.data().fileDuration())
    , m_fnamePrefix(data.data().fnamePrefix())
{
    m_data.complex().attachObserver(this);
    connect(this, &Session::update, this, [this] { m_data.complex().request(); });
    connect(this, &Session::idle, this, [this] { m_data.complex().stop(); });
    connect(&m_emmMode, &session::Combo::setValue, this, [this](qsizetype index) {
        // The index comes from a view and may be -1 for no selection, so it is checked before it
        // is sent.
        if (inRange(m_emmMode, index))
            m_data.sendEmmMode(index);
    });
    connect(&m_fnameMode, &session::Combo::setValue, this, [this](qsizetype index) {
        if (inRange(m_fnameMode, index))
            m_data.sendFnameMode(index);
    });
    // A text not sent leaves the receiver's value in force: it is announced
    // again, for a view that still shows the text.
    connect(&m_fileDuration, &session::Edit::changeValue, this, [this](QString const& value) {
        if (!m_data.sendFileDuration(value))
            emit m_fileDuration.update();
    });
    connect(&m_fnamePrefix, &session::Edit::changeValue, this, [this](QString const& value) {
        if (!m_data.sendFnamePrefix(value))
            emit m_fnamePrefix.update();
    });
}

// Every answer announces all four parameters, whether or not they changed.
void Session::dataUpdated()
{
    emit m_emmMode.update();
    emit m_fileDuration.update();
    emit m_fnameMode.update();
    emit m_fnamePrefix.update();
}

// Nothing is announced on an error, so the views are not told to read again.
void Session::errorOccured()
{
}

// Valid indexes run from 0 to size - 1: with three values 0, 1 and 2 pass, while -1 and 3 are
// logged and refused. An empty list refuses every index.
bool Session::inRange(session::Combo const& combo, qsizetype index)
{
    if (index >= 0 && index < combo.values().size())
        return true;
    qDebug() << "record parameters: no choice" << index << "in" << combo.name();
    return false;
}

} // namespace razero::model::files
