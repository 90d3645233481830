/*
 * Deletes one file named by a view. onProcess() looks the name up in the list and sends the
 * command; the receiver's answer comes back as dataUpdated() or errorOccured(), and both stop the
 * waiter and emit finished().
 */
#include "razero/model/files/list/RemoveFile.h"

#include "razero/model/files/list/ListedName.h"
#include "receiver/data/control/dynamic/IAction.h"

#include <QDebug>

namespace razero::model::files::list {

RemoveFile::RemoveFile(receiver::data::control::dynamic::IAction& action, data::files::list::IData const& list)
    : m_action(action)
    , m_list(list)
    , m_waiter(2000, 2)
{
    m_action.attachObserver(this);
    connect(this, &RemoveFile::process, this, &RemoveFile::onProcess);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, [this] {
        qDebug() << "remove file: no answer for" << m_name;
        emit timeoutOccured();
    });
}

void RemoveFile::dataUpdated()
{
    m_waiter.stop();
    emit finished();
}

void RemoveFile::errorOccured()
{
    m_waiter.stop();
    // A refusal is told before finished(), so a view knows the outcome when the end is announced.
    emit failureOccured(QString::fromLatin1(m_name));
    emit finished();
}

void RemoveFile::onProcess(QByteArray const& name)
{
    auto const listed = ListedName::fromText(m_list, name);
    if (!listed) {
        qDebug() << "remove file: not in the list:" << name;
        return;
    }
    // The listed Latin-1 spelling is kept and sent, not the bytes from the view; the failure text
    // decodes it as Latin-1.
    m_name = *listed;
    // The waiter runs before the command goes out, so an answer that comes during execute() can
    // already stop it.
    m_waiter.reset();
    m_action.execute(*listed);
}

} // namespace razero::model::files::list
