/*
 * Runs a queue of deletions in which each answer triggers the next one. onProcess() filters the
 * names and start() opens the run; from then on dataUpdated() moves it forward, while
 * errorOccured(), silence() or a cancel ends it. A non-empty m_names is what marks a run, and each
 * end goes through finish().
 */
#include "razero/model/files/list/RemoveAll.h"

#include "razero/model/files/list/ListedName.h"
#include "receiver/data/control/dynamic/ICycleAction.h"

#include <QDebug>

namespace razero::model::files::list {

RemoveAll::RemoveAll(receiver::data::control::dynamic::ICycleAction& action, data::files::list::IData const& list)
    : m_action(action)
    , m_list(list)
    , m_waiter(2000, 2)
{
    m_action.attachObserver(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &RemoveAll::silence);
    connect(this, &RemoveAll::process, this, &RemoveAll::onProcess);
    connect(this, &RemoveAll::cancel, this, [this] {
        if (running())
            finish();
    });
}

void RemoveAll::dataUpdated()
{
    // An answer that comes outside a run, for example after a cancel, is ignored.
    if (!running())
        return;
    // The last name is confirmed, so the run ends without a step: of three names, positions 0 and
    // 1 give a step and position 2 finishes.
    if (m_position == m_names.size() - 1)
        return finish();
    emit step();
    removeNext();
}

void RemoveAll::errorOccured()
{
    if (!running())
        return;
    // The name must be read before finish() clears the list.
    emit failureOccured(QString::fromLatin1(m_names.value(m_position)));
    finish();
}

void RemoveAll::silence()
{
    if (!running())
        return;
    qDebug() << "remove all: no answer for" << m_names.value(m_position);
    emit timeoutOccured();
    finish();
}

void RemoveAll::onProcess(QByteArrayList const& names)
{
    // A request during a run is refused, since it would replace the names still being worked
    // through.
    if (names.isEmpty() || running()) {
        qDebug() << "unexpected error";
        return;
    }
    QByteArrayList listed;
    for (QByteArray const& name : names) {
        if (auto const found = ListedName::fromLatin1(m_list, name))
            listed.append(*found);
        else
            qDebug() << "remove all: not in the list:" << name;
    }
    if (listed.isEmpty()) {
        qDebug() << "unexpected error";
        return;
    }
    start(std::move(listed));
}

void RemoveAll::start(QByteArrayList names)
{
    // Filling the names makes running() true before the action is started. The position starts at
    // -1 because removeNext() advances it before use, and count() is told before the first
    // deletion goes out.
    m_names = std::move(names);
    m_position = -1;
    m_action.start();
    emit count(m_names.size());
    removeNext();
}

void RemoveAll::removeNext()
{
    ++m_position;
    if (m_position < 0 || m_position >= m_names.size()) {
        qDebug() << "unexpected error";
        return finish();
    }
    // The waiter is restarted for each file, so the time limit applies to one answer and not to
    // the whole run.
    m_waiter.reset();
    m_action.execute(m_names.at(m_position));
}

void RemoveAll::finish()
{
    // The state is cleared before finished() is emitted, so a slot of that signal finds no run and
    // can begin a new one. stop() pairs with the start() of the run.
    m_waiter.stop();
    m_names.clear();
    m_position = -1;
    m_action.stop();
    emit finished();
}

} // namespace razero::model::files::list
