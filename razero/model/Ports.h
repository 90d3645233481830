#pragma once

#include "razero/data/IPorts.h"
#include "razero/data/ports/IDisconnectObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace razero::model {

// The messages switched on per port. From `update` until `idle`, or until the
// receiver goes away, the table is read again 3000 ms after the receiver's
// last answer ended (on a slow line the answer itself takes seconds), in
// its turn with the periodic reads: a read still out holds the next one
// back, and one the receiver was silent on is asked again until `idle`,
// not after. The rows are those
// of the last table read: a read empties the data's table until its answer,
// and a view that lays its rows out meanwhile (a window resized) reads them
// as they were. A row turned off is turned off by its port and message, so
// a click during a read turns off what the row shows, and the answer to that
// read, older than the click, does not show the output on again. The rows are the
// receiver's connected now: none from its disconnection until the next
// receiver's table comes.
class Ports : public utils::model::control::List,
              public receiver::data::control::IReadOnlyObserver,
              private data::ports::IDisconnectObserver
{
    Q_OBJECT

public:
    enum Role { Port = Qt::UserRole, Message, Period, Switched };
    static constexpr int period = 3000;

    explicit Ports(data::IPorts& data);

    QVariant data(QModelIndex const& index, int role) const override;

    // Whether the port's messages can be switched off here; the web
    // interface's cannot.
    Q_INVOKABLE bool switched(QByteArray const& port) const;

    void dataUpdated() override;
    void errorOccured() override;

signals:
    // Turns off the output of the row; a row outside the rows sends nothing.
    void turnOffMsg(qsizetype index);
    void turnOffPort(QByteArray port);

private:
    void disconnected() override;
    void request();
    void turnOff(qsizetype index);

    struct Row
    {
        QString port;
        QString message;
        QString period;
        bool switched = false;
    };

    data::IPorts& m_data;
    QList<Row> m_rows;
    QTimer m_timer{this};
    // Shown: between `update` and `idle`.
    bool m_shown = false;
};

} // namespace razero::model
