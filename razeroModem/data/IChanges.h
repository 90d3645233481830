#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace razero_modem::data {

class IChangesObserver;

// The user's pending edits of modem parameters, one entry per parameter, in
// the order of first edit.
class IChanges
{
public:
    virtual ~IChanges() = default;

    virtual void attachObserver(IChangesObserver* observer) = 0;
    // One edit of (group, param): recorded, replaced, or withdrawn when the
    // two aliases are equal. newValue is the text written to the modem.
    virtual void process(QByteArrayView group, QByteArrayView param, QString&& initValueAlias,
                         QString&& newValueAlias, QString&& newValue) = 0;
    // Drops every entry without telling the observer.
    virtual void clear() = 0;
    virtual qsizetype count() = 0;
    virtual QString title(qsizetype i) = 0;
    // The two aliases as shown: secrets are masked.
    virtual QString initValueAlias(qsizetype i) = 0;
    virtual QString newValueAlias(qsizetype i) = 0;
    virtual QString newValue(qsizetype i) = 0;
    // The command line for entry i, without line end.
    virtual QByteArray command(qsizetype i) = 0;
    virtual QList<QByteArray> commands() = 0;
    // The same commands with secret values masked, for what the user reads.
    virtual QList<QByteArray> shownCommands() = 0;
};

} // namespace razero_modem::data
