#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/ResponseWaiter.h"

#include <QByteArrayList>
#include <QObject>
#include <QString>

namespace receiver::data::control::dynamic {
class ICycleAction;
}
namespace razero::data::files::list {
class IData;
}

namespace razero::model::files::list {

// Removes files one after another, each after the receiver confirmed the one
// before; a refusal, a lost connection, 2 x 2000 ms of silence or a cancel
// ends the run. A run over n names tells count(n), then step() n-1 times,
// then finished(); a run that failed tells failureOccured(name) or
// timeoutOccured() just before finished().
class RemoveAll : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    RemoveAll(receiver::data::control::dynamic::ICycleAction& action, data::files::list::IData const& list);

    void dataUpdated() override;
    void errorOccured() override;

    bool running() const { return !m_names.isEmpty(); }

signals:
    // Names as the file list gives them out; names not in the list are left out.
    void process(QByteArrayList names);
    void cancel();
    void finished();
    void count(qsizetype v);
    void step();
    // The receiver did not delete the file `name` (Latin-1 decoded).
    void failureOccured(QString name);
    // No answer came to a deletion.
    void timeoutOccured();

private:
    void onProcess(QByteArrayList const& names);
    void start(QByteArrayList names);
    void removeNext();
    void finish();
    void silence();

    receiver::data::control::dynamic::ICycleAction& m_action;
    data::files::list::IData const& m_list;
    QByteArrayList m_names;
    qsizetype m_position = -1;
    utils::ResponseWaiter m_waiter;
};

} // namespace razero::model::files::list
