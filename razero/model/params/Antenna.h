#pragma once

#include "razero/data/params/IAntenna.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/model/control/ExpandedObject.h"

#include <QString>

namespace razero::model::params {

// The antenna section. Every edit of one of the four values writes the
// whole antenna record; a refused or unanswered write reads it back. An
// accepted write, also one accepted after its time-out, gives validSet().
class Antenna : public receiver::model::control::ExpandedObject, public receiver::data::control::IReadWriteObserver
{
    Q_OBJECT
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(QString descriptor READ descriptor WRITE setDescriptor NOTIFY descriptorChanged)
    Q_PROPERTY(qsizetype setupId READ setupId WRITE setSetupId NOTIFY setupIdChanged)
    Q_PROPERTY(QString serialNum READ serialNum WRITE setSerialNum NOTIFY serialNumChanged)

public:
    Antenna(settings::ui::IExpanded& expanded, razero::data::params::IAntenna& data);

    double height() const { return m_data.height(); }
    void setHeight(double value);
    QString descriptor() const { return m_data.descriptor(); }
    void setDescriptor(QString const& value);
    qsizetype setupId() const { return qsizetype(m_data.setupId()); }
    void setSetupId(qsizetype value);
    QString serialNum() const { return m_data.serialNum(); }
    void setSerialNum(QString const& value);

    void dataUpdated() override;
    void validSendOccured() override;
    void errorSendOccured() override;
    void timeoutOccured() override;

signals:
    void update();
    void idle();
    void heightChanged();
    void descriptorChanged();
    void setupIdChanged();
    void serialNumChanged();
    void validSet();
    void errorSet();
    void errorTimeout();

private:
    razero::data::params::IAntenna& m_data;
};

} // namespace razero::model::params
