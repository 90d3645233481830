#pragma once

#include "receiver/data/control/Bool.h"

#include <QByteArrayView>

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::data::command::data {

// An on/off parameter of the modem. The first value after construction or a
// clear is the reported one; every later one goes to the change list as
// "on" or "off".
class Bool : public receiver::data::control::Bool
{
public:
    Bool(QByteArrayView group, QByteArrayView param, IChanges& changes);

    void valueChanged() override;

    // Forgets the reported value; the current one stays.
    void clear();
    // Before the user's first edit of a value the modem did not report.
    void settle();

private:
    QByteArrayView const m_group;
    QByteArrayView const m_param;
    IChanges& m_changes;
    bool m_initValue = false;
    bool m_initialised = false;
};

} // namespace razero_modem::data::command::data
