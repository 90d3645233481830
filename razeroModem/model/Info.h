/*
 * Gives the view ten read-only texts about the modem. Nothing is written back from here: the
 * controls read from the data objects they were built on. Params owns the section and emits
 * update() after a configuration read, and the constructor's connection passes that on to the
 * texts one by one.
 */
#pragma once

#include "utils/model/control/String.h"

#include <QObject>

namespace razero_modem::data {
// A declaration is enough, as this header only takes a reference to it.
class IInfo;
}

namespace razero_modem::model {

// Identity and state of the modem, read-only.
class Info : public QObject
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* id READ id CONSTANT)
    Q_PROPERTY(utils::model::control::String* model READ model CONSTANT)
    Q_PROPERTY(utils::model::control::String* serialNum READ serialNum CONSTANT)
    Q_PROPERTY(utils::model::control::String* verFw READ verFw CONSTANT)
    Q_PROPERTY(utils::model::control::String* verBl READ verBl CONSTANT)
    Q_PROPERTY(utils::model::control::String* cpuNum READ cpuNum CONSTANT)
    Q_PROPERTY(utils::model::control::String* revDig READ revDig CONSTANT)
    Q_PROPERTY(utils::model::control::String* revRf READ revRf CONSTANT)
    Q_PROPERTY(utils::model::control::String* thempDig READ thempDig CONSTANT)
    Q_PROPERTY(utils::model::control::String* thempRf READ thempRf CONSTANT)

public:
    // data only supplies the sources for the controls; no reference to it is kept as a member.
    explicit Info(data::IInfo& data);

    // Like the other getters, returns the address of a member, so the pointer is never null and
    // must not be deleted.
    utils::model::control::String* id() { return &m_id; }
    utils::model::control::String* model() { return &m_model; }
    utils::model::control::String* serialNum() { return &m_serialNum; }
    utils::model::control::String* verFw() { return &m_verFw; }
    utils::model::control::String* verBl() { return &m_verBl; }
    utils::model::control::String* cpuNum() { return &m_cpuNum; }
    utils::model::control::String* revDig() { return &m_revDig; }
    utils::model::control::String* revRf() { return &m_revRf; }
    utils::model::control::String* thempDig() { return &m_thempDig; }
    utils::model::control::String* thempRf() { return &m_thempRf; }

signals:
    // Asks all ten controls to announce themselves again.
    void update();
    void idle();

private:
    utils::model::control::String m_id;
    utils::model::control::String m_model;
    utils::model::control::String m_serialNum;
    utils::model::control::String m_verFw;
    utils::model::control::String m_verBl;
    utils::model::control::String m_cpuNum;
    utils::model::control::String m_revDig;
    utils::model::control::String m_revRf;
    utils::model::control::String m_thempDig;
    utils::model::control::String m_thempRf;
};

} // namespace razero_modem::model
