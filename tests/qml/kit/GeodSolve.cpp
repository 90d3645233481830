/*
 * Runs the external GeodSolve program once per call, writes one line of four angles to it and
 * parses the three numbers it prints. The call blocks, for up to three seconds each at start and
 * finish.
 */
#include "kit/GeodSolve.h"

#include <QProcess>
#include <QStandardPaths>

namespace kit {

QVariantMap GeodSolve::inverse(double lat1, double lon1, double lat2, double lon2) const
{
    QString const program = QStandardPaths::findExecutable(QStringLiteral("GeodSolve"));
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, {QStringLiteral("-i"), QStringLiteral("-p"), QStringLiteral("9")});
    if (!process.waitForStarted(3000))
        return {};
    process.write(QStringLiteral("%1 %2 %3 %4\n")
                      .arg(lat1, 0, 'f', 12)
                      .arg(lon1, 0, 'f', 12)
                      .arg(lat2, 0, 'f', 12)
                      .arg(lon2, 0, 'f', 12)
                      .toLatin1());
    // The end of input tells the program that no more lines follow; otherwise it would wait and
    // the call would time out.
    process.closeWriteChannel();
    if (!process.waitForFinished(3000))
        return {};
    QList<QByteArray> const fields = process.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 3)
        return {};
    return {{QStringLiteral("azi1"), fields[0].toDouble()},
            {QStringLiteral("azi2"), fields[1].toDouble()},
            {QStringLiteral("s12"), fields[2].toDouble()}};
}

} // namespace kit
