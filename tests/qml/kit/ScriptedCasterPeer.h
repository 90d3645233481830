#pragma once

#include "support/ScriptedCaster.h"

#include <QObject>
#include <QString>

namespace kit {

// A scripted caster on 127.0.0.1 for the views (support::ScriptedCaster):
// each request is answered with the next scripted answer (Latin-1).
class ScriptedCasterPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)

public:
    using QObject::QObject;

    int port() const { return m_caster.port(); }

    Q_INVOKABLE void addAnswer(QString const& answer, bool close) { m_caster.addAnswer(answer.toLatin1(), close); }
    Q_INVOKABLE int connections() const { return m_caster.connections(); }
    // The request headers the caster got.
    Q_INVOKABLE int requests() const { return int(m_caster.requests().size()); }
    // The request header of that number (from 0), as it came.
    Q_INVOKABLE QString request(int index) const { return QString::fromLatin1(m_caster.requests().value(index)); }
    // What the last connection sent after its request (GGA sentences).
    Q_INVOKABLE QString afterRequest() const { return QString::fromLatin1(m_caster.afterRequest()); }

private:
    support::ScriptedCaster m_caster;
};

} // namespace kit
