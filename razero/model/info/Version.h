#pragma once

#include "razero/data/info/IVersion.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/String.h"

#include <QObject>

namespace razero::model::info {

// The versions of the receiver's model, firmware, web interface, boot loader
// and Linux. The texts shown stay until an answer: a receiver silent on the
// request leaves them, and so does a refusal.
class Version : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* model READ model CONSTANT)
    Q_PROPERTY(utils::model::control::String* gnss READ gnss CONSTANT)
    Q_PROPERTY(utils::model::control::String* web READ web CONSTANT)
    Q_PROPERTY(utils::model::control::String* uboot READ uboot CONSTANT)
    Q_PROPERTY(utils::model::control::String* linuxVer READ linuxVer CONSTANT)

public:
    explicit Version(data::info::IVersion& data);

    utils::model::control::String* model() { return &m_model; }
    utils::model::control::String* gnss() { return &m_gnss; }
    utils::model::control::String* web() { return &m_web; }
    utils::model::control::String* uboot() { return &m_uboot; }
    utils::model::control::String* linuxVer() { return &m_linuxVer; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();

private:
    data::info::IVersion& m_data;
    utils::model::control::String m_model;
    utils::model::control::String m_gnss;
    utils::model::control::String m_web;
    utils::model::control::String m_uboot;
    utils::model::control::String m_linuxVer;
};

} // namespace razero::model::info
