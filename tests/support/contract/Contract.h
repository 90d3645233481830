#pragma once

#include "support/contract/Member.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace support::contract {

// The members a model must offer to its views, read from one JSON file
// of tests/qml/contracts (see the README there for the format). Shapes
// are expanded, and every holder on the way to a member is a member too.
class Contract
{
public:
    // The contract `name` ("terminalMode") from the contracts folder, or
    // a contract read from `file` when `name` holds a path ending in ".json".
    // On failure the contract is empty and `error()` tells why.
    static Contract load(QString const& name);

    bool isValid() const { return error_.isEmpty(); }
    QString const& error() const { return error_; }

    QString const& name() const { return name_; }
    // Where the program keeps the model ("CommunicationModel.terminalModeModel").
    QString const& root() const { return root_; }
    QList<Member> const& members() const { return members_; }
    // Duties of the model behind the members, "path: text" each.
    QStringList const& duties() const { return duties_; }

    Member const* find(QString const& path) const;
    QList<Member const*> childrenOf(QString const& parent) const;

    static QString folder();

private:
    QString name_;
    QString root_;
    QList<Member> members_;
    QStringList duties_;
    QString error_;
};

} // namespace support::contract
