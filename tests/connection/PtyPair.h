#pragma once

#include <QProcess>
#include <QString>

namespace test {

// Two connected pseudo terminals made by socat; what is written to one end
// comes out of the other.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();

    bool isReady() const { return !m_first.isEmpty() && !m_second.isEmpty(); }
    QString const& first() const { return m_first; }
    QString const& second() const { return m_second; }

private:
    QProcess m_socat;
    QString m_first;
    QString m_second;
};

} // namespace test
