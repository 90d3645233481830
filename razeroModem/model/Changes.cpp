/*
 * Serves the pending changes as list rows and keeps the progress of a save. Rows are not cached
 * here: data() asks the change store each time, and rebuild() is given the new count whenever the
 * store changes. During a save, prgStart() clears the state, each answer moves the position by
 * one, and prgReset() publishes the collected errors.
 */
#include "razeroModem/model/Changes.h"

#include "razeroModem/data/IChanges.h"

#include <QDebug>

namespace razero_modem::model {

namespace {

// Starts at Qt::UserRole, above the roles Qt keeps for itself: 256, 257 and 258.
enum Role { Title = Qt::UserRole, InitValue, NewValue };

} // namespace

Changes::Changes(data::IChanges& changes)
    : List({ { Title, "title" }, { InitValue, "initValue" }, { NewValue, "newValue" } })
    , m_changes(changes)
{
    m_changes.attachObserver(this);
    connect(this, &List::update, this, [this] { rebuild(m_changes.count()); });
    connect(this, &Changes::errorsReset, this, [this] { m_errors.clear(); });
    // Every save starts from nothing done and nothing rejected.
    connect(this, &Changes::save, this, &Changes::prgStart);
}

QVariant Changes::data(QModelIndex const& index, int role) const
{
    switch (role) {
    case Title:
        return m_changes.title(index.row());
    case InitValue:
        return m_changes.initValueAlias(index.row());
    case NewValue:
        return m_changes.newValueAlias(index.row());
    default:
        qDebug() << "unknown role" << role;
        return {};
    }
}

void Changes::dataChanged()
{
    rebuild(m_changes.count());
}

void Changes::setPrgPos(qsizetype value)
{
    if (value == m_prgPos)
        return;
    m_prgPos = value;
    emit prgPosChanged();
}

void Changes::setErrors(QStringList const& value)
{
    if (value == m_errors)
        return;
    m_errors = value;
    emit errorsChanged();
}

void Changes::clear()
{
    m_changes.clear();
    // The store must be emptied first, since the row count is read from it.
    rebuild(m_changes.count());
}

void Changes::prgStep()
{
    ++m_prgPos;
    emit prgPosChanged();
}

void Changes::prgStepErr(QByteArray const& cmd, QByteArray const& rsp)
{
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the command stays
    // as it is.
    m_errors.append(QStringLiteral("%1\t%2").arg(QString::fromUtf8(cmd), QString::fromUtf8(rsp)));
    ++m_prgPos;
    emit prgPosChanged();
}

void Changes::prgReset()
{
    m_prgPos = 0;
    emit prgResetOccured();
    if (!m_errors.isEmpty())
        emit errorsChanged();
}

void Changes::prgFailed()
{
    emit prgFailedOccured();
}

void Changes::prgStart()
{
    m_errors.clear();
    m_prgPos = 0;
    emit prgPosChanged();
}

} // namespace razero_modem::model
