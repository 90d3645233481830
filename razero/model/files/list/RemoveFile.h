#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace receiver::data::control::dynamic {
class IAction;
}
namespace razero::data::files::list {
class IData;
}

namespace razero::model::files::list {

// Removes one file of the list. Any answer of the receiver ends it and the
// list is read again; a refusal is also told by failureOccured(name). A
// receiver that stays silent for 2 x 2000 ms is told by timeoutOccured().
class RemoveFile : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    RemoveFile(receiver::data::control::dynamic::IAction& action, data::files::list::IData const& list);

    void dataUpdated() override;
    void errorOccured() override;

signals:
    // The name as the view shows it; only a listed file is removed.
    void process(QByteArray name);
    void finished();
    // The receiver did not delete the file `name` (Latin-1 decoded).
    void failureOccured(QString name);
    // No answer came to the deletion.
    void timeoutOccured();

private:
    void onProcess(QByteArray const& name);

    receiver::data::control::dynamic::IAction& m_action;
    data::files::list::IData const& m_list;
    utils::ResponseWaiter m_waiter;
    QByteArray m_name;
};

} // namespace razero::model::files::list
