#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

#include <QByteArray>
#include <QObject>

namespace receiver::data::control::dynamic {
class IAction;
}
namespace razero::data::files::list {
class IData;
}

namespace razero::model::files::list {

// Removes one file of the list. Any answer of the receiver ends it: the list
// read afterwards shows whether the file is gone.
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

private:
    void onProcess(QByteArray const& name);

    receiver::data::control::dynamic::IAction& m_action;
    data::files::list::IData const& m_list;
};

} // namespace razero::model::files::list
