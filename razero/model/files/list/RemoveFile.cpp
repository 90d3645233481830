#include "razero/model/files/list/RemoveFile.h"

#include "razero/model/files/list/ListedName.h"
#include "receiver/data/control/dynamic/IAction.h"

#include <QDebug>

namespace razero::model::files::list {

RemoveFile::RemoveFile(receiver::data::control::dynamic::IAction& action, data::files::list::IData const& list)
    : m_action(action)
    , m_list(list)
{
    m_action.attachObserver(this);
    connect(this, &RemoveFile::process, this, &RemoveFile::onProcess);
}

void RemoveFile::dataUpdated()
{
    emit finished();
}

void RemoveFile::errorOccured()
{
}

void RemoveFile::onProcess(QByteArray const& name)
{
    auto const listed = ListedName::fromText(m_list, name);
    if (!listed) {
        qDebug() << "remove file: not in the list:" << name;
        return;
    }
    m_action.execute(*listed);
}

} // namespace razero::model::files::list
