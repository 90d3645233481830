/*
 * Holds the reset tool and exposes it to the view as a constant pointer. All the work is done in
 * the tool itself.
 */
#pragma once

#include "razeroModem/model/tools/Reset.h"

#include <QObject>

namespace settings::receiver::razero_modem {
class ITools;
}

namespace razero_modem::data {
class ITools;
}

namespace razero_modem::model {

// The modem tools page.
class Tools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::tools::Reset* reset READ reset CONSTANT)

public:
    Tools(settings::receiver::razero_modem::ITools& settings, data::ITools& data);

    // The tool belongs to this object; callers must not delete it.
    tools::Reset* reset() { return &m_reset; }

signals:
    void update();
    void idle();

private:
    tools::Reset m_reset;
};

} // namespace razero_modem::model
